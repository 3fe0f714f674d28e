// Resource tables (dialog templates, menus, strings) are added beside resource.h.
