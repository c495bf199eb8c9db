#pragma once

#include <QWidget>

namespace quorvel {

// One of the etched lines of a working window; a screen reader hears it as
// a separator.
class SeparatorLine : public QWidget
{
    Q_OBJECT

  public:
    using QWidget::QWidget;
};

// Tells the accessibility layer what the program's own kinds of control are,
// where Qt's defaults would mislead a screen reader: the windows are frames
// (not fillers), a button's frame is an unnamed grouping (so the button is
// heard once), a separator line is a separator, and the progress bar offers
// no Increase or Decrease action (Qt's would report success and do nothing)
// but says how far it is, and a message box is an alert holding only what it
// shows. Call it before the windows are made; calling it
// again does nothing.
void installAccessibleRoles();

} // namespace quorvel
