#include "button_frame.h"

namespace quorvel {

ButtonFrame::ButtonFrame(const QString& frameName, const QString& buttonName,
                         const QString& caption, QRect frameGeometry, QSize buttonSize,
                         QWidget* parent)
    : QFrame(parent), button_(new QPushButton(caption, this))
{
    setObjectName(frameName);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(frameGeometry);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(withoutMnemonic(caption));

    button_->setObjectName(buttonName);
    button_->setAccessibleName(withoutMnemonic(caption));
    button_->setAutoDefault(false);
    button_->setGeometry(QRect(contentsRect().topLeft(), buttonSize));
}

QString withoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

} // namespace quorvel
