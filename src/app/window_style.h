#pragma once

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <Qt>

namespace zarira {

// A fixed-size dialog with a title but without title-bar buttons: it is left
// through its own buttons only.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The windows are laid out in pixels for MS Sans Serif. Where it is missing, a face
// of about its width stands in (Liberation Sans has Arial's metrics; the common
// Linux default is wider and cuts labels), with a CJK face for the Chinese texts.
inline QFont designFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("PMingLiU")});
    font.setPointSize(pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A button at its designed place. Enter does not press it by itself: every command
// of the program is a deliberate click.
inline QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

}  // namespace zarira
