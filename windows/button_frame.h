#pragma once

#include <QFrame>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace quorvel {

// A sunken picture box that frames one push button in its top-left corner.
// Like the original picture boxes, the frame itself takes focus in the tab
// chain.
class ButtonFrame : public QFrame
{
    Q_OBJECT

  public:
    ButtonFrame(const QString& frameName, const QString& buttonName, const QString& caption,
                QRect frameGeometry, QSize buttonSize, QWidget* parent);

    QPushButton* button() const { return button_; }

  private:
    QPushButton* button_;
};

// An accessible name for a caption: the caption without its mnemonic marks.
QString withoutMnemonic(const QString& caption);

} // namespace quorvel
