#include "platform/qt/input_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace qtui {

InputBox::InputBox(const QString &prompt, const QString &title, const QString &answer,
                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    // Of fixed size, so it offers no maximise button.
    setWindowTitle(title);
    // Read out with its title and its prompt; the field is named by the prompt.
    setAccessibleName(title);
    setAccessibleDescription(prompt);
    auto *label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    edit_ = new QLineEdit(answer, this);
    edit_->setObjectName(QStringLiteral("answer"));
    edit_->setAccessibleName(prompt);
    edit_->selectAll();
    // Room for the longest answer, in the widest letters a name commonly has, or for the
    // proposed answer when that is longer still.
    const QFontMetrics fm = edit_->fontMetrics();
    const int room = std::max(fm.horizontalAdvance(QString(LongestAnswer, QChar('n'))),
                              fm.horizontalAdvance(answer)) +
                     fm.averageCharWidth() * 2;
    edit_->setMinimumWidth(room);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit_->setFocus();
}

QString InputBox::answer() const {
    return edit_->text();
}

} // namespace qtui
