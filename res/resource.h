// Every number the program uses: dialog templates, menus, commands, controls,
// strings, bitmaps, icons and timers. The numbers are fixed; code refers to
// resources only through these names.
#pragma once

// Dialog templates
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_START_NUMBER = 130;  // "Get Sequence Start Number"
constexpr int IDD_SINGLE_DATA_PAGE = 131;
constexpr int IDD_SINGLE_GRAPH_PAGE = 132;
constexpr int IDD_SINGLE_VIEW = 133;
constexpr int IDD_RANGE = 139;  // "Get First and Last Number"
constexpr int IDD_PATH_VIEW = 140;
constexpr int IDD_PATH_DATA_PAGE = 141;
constexpr int IDD_PATH_GRAPH_PAGE = 142;
constexpr int IDD_MAXIMA_VIEW = 144;

// Menus, icons and document strings share the resource number of their owner.
constexpr int IDR_MAINFRAME = 128;    // main frame menu, icon, accelerators, title
constexpr int IDR_MAXIMA_TYPE = 129;  // sequences maxima (record search)
constexpr int IDR_SINGLE_TYPE = 134;  // single sequence
constexpr int IDR_PATH_TYPE = 135;    // multiple sequences

// Bitmaps
constexpr int IDB_STONE_TILE = 145;
constexpr int IDB_LOGO = 146;

// Commands of the program's own
constexpr int ID_VIEW_SINGLE = 32775;
constexpr int ID_VIEW_MULTIPLE = 32776;
constexpr int ID_VIEW_MAXIMA = 32777;
constexpr int ID_SHOW_CURRENT_NUMBER = 32778;
constexpr int ID_SHOW_MAXIMIZED = 32779;
constexpr int ID_FILE_OPEN_SEARCH = 32780;  // "Open Search...": a record search kept in a file
constexpr int ID_FILE_SAVE_SEARCH = 32781;  // "Save Search...": the active record search to a file

// Commands of the platform
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_WINDOW_NEW = 57648;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// System commands of a window, as they arrive from the title bar
constexpr int SC_MINIMIZE_CMD = 61472;
constexpr int SC_MAXIMIZE_CMD = 61488;
constexpr int SC_RESTORE_CMD = 61728;

// Standard dialog buttons
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1;

// Controls
constexpr int IDC_START_EDIT = 1000;  // start number; single data page start field
constexpr int IDC_LIST = 1002;
constexpr int IDC_LENGTH_EDIT = 1003;
constexpr int IDC_LENGTH_MODE = 1003;  // "&Sequences Length" radio button of the paths graph
constexpr int IDC_MAXIMUM_EDIT = 1004;
constexpr int IDC_MAXIMUM_MODE = 1004;  // "&Sequences Maximum" radio button of the paths graph
constexpr int IDC_TAB = 1005;
constexpr int IDC_COMPUTE = 1008;  // "&Compute"; "&Start" in the record search view
constexpr int IDC_FIRST_EDIT = 1009;
constexpr int IDC_LAST_EDIT = 1010;
constexpr int IDC_STOP = 1011;
constexpr int IDC_MAXIMUM_AT_EDIT = 1019;
constexpr int IDC_LENGTH_AT_EDIT = 1020;
constexpr int IDC_MAXIMUM_LIST = 1021;
constexpr int IDC_LENGTH_LIST = 1022;
constexpr int IDC_PROGRESS = 1025;
constexpr int IDC_ELAPSED_TEXT = 1026;
constexpr int IDC_RECORD_TEXT = 1027;
constexpr int IDC_PACE_TEXT = 1028;  // the record search's rate and time left
constexpr int IDC_SEARCH_TAB = 1030;
constexpr int IDC_CURRENT_NUMBER = 1031;
constexpr int IDC_RESULTS_GROUP = 1033;
constexpr int IDC_RAW_DATA = 1034;
constexpr int IDC_LENGTH_FREQUENCY = 1035;
constexpr int IDC_MAX_FREQUENCY = 1036;
constexpr int IDC_WEB_LINK = 1038;
constexpr int IDC_MAIL_LINK = 1039;
constexpr int IDC_TITLE = 1041;
constexpr int IDC_COPYRIGHT = 1042;
constexpr int IDC_WEB_CAPTION = 1043;
constexpr int IDC_MAIL_CAPTION = 1044;
constexpr int IDC_VERSION = 1045;
constexpr int IDC_CREDITS = 1047;
constexpr int IDC_CREDITS_FRAME = 1048;
constexpr int IDC_START = IDC_COMPUTE;

// Strings
constexpr int IDS_MAINFRAME_TITLE = 128;    // "Tessaline"
constexpr int AFX_IDS_APP_TITLE = 57344;    // "Tessaline"
constexpr int AFX_IDS_IDLEMESSAGE = 57345;  // "Ready"
constexpr int ID_INDICATOR_CAPS = 59137;    // "CAP"
constexpr int ID_INDICATOR_NUM = 59138;     // "NUM"
constexpr int ID_INDICATOR_SCRL = 59139;    // "SCRL"

// Timers
constexpr int WELCOME_TIMER_ID = 100;  // welcome box, 100 ms
constexpr int WELCOME_TIMER_MS = 100;
constexpr int CREDITS_TIMER_ID = 100;  // credits scroller, 20 ms
constexpr int CREDITS_TIMER_MS = 20;
constexpr int CURRENT_NUMBER_TIMER_ID = 1000;  // record search current number, 500 ms
constexpr int CURRENT_NUMBER_TIMER_MS = 500;
