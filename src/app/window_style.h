#pragma once

#include <QFont>
#include <Qt>

namespace zarira {

// A fixed-size dialog with a title but without title-bar buttons: it is left
// through its own buttons only.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The windows are laid out in pixels for this font; where it is missing the
// system's sans-serif face (with a CJK fallback) stands in at the same size.
inline QFont designFont(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace zarira
