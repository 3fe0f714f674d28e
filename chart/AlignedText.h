// Text placed by a chosen point of its (rotated) box.
#pragma once

#include "platform/drawing/DrawContext.h"

#include <QString>

// Where along the box's width or height the point lies.
enum ETextAlign : int { ALIGN_NEAR, ALIGN_CENTRE, ALIGN_FAR };

// Draws strText turned dAngle degrees counter-clockwise so that the point
// nHAlign along its width and nVAlign down its height lands on pt. Any
// other pair than the three values each places the box's bottom-left.
void DrawAlignedText(CDrawContext& dc, CPoint pt, double dAngle, const QString& strText, ETextAlign nHAlign,
                     ETextAlign nVAlign);
