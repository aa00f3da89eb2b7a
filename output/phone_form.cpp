#include "output/phone_form.h"

#include "output/qr_code.h"
#include "platform/text.h"

namespace output {

PhoneForm::PhoneForm(platform::Dialogs &dialogs) : ui::Window("PhoneForm", dialogs) {
    form.setCaption("Today's List on Phone");
    // Large enough that a full code gets four screen pixels a module.
    form.setBounds(0, 0, 9000, 10800);
    form.setVisible(false);
    add(QrPicture);
    add(PartLabel);
    add(HintLabel);
    HintLabel.setCaption("Point your phone's camera at the code to read today's list.");
    add(PrevBtn);
    PrevBtn.setCaption("< Previous");
    PrevBtn.setToolTip("Show the previous code of the list");
    add(NextBtn);
    NextBtn.setCaption("Next >");
    NextBtn.setToolTip("Show the next code of the list");
    connect("PrevBtn_Click", [this] { showPart(current_ - 1); });
    connect("NextBtn_Click", [this] { showPart(current_ + 1); });
}

void PhoneForm::showCodes(std::vector<std::string> texts) {
    texts_ = std::move(texts);
    current_ = 0;
    showPart(0);
}

void PhoneForm::showPart(int index) {
    if (index < 0 || index >= parts()) return;
    const auto &text = texts_[static_cast<std::size_t>(index)];
    auto modules = qrCode(text::toUtf8(text));
    current_ = index;
    const std::string caption = std::to_string(index + 1) + " of " + std::to_string(parts());
    QrPicture.show(text, caption, std::move(modules));
    PartLabel.setCaption(caption);
    // One code needs no stepping; the buttons stay where they are so the window keeps
    // its shape.
    PrevBtn.setEnabled(index > 0);
    NextBtn.setEnabled(index + 1 < parts());
}

} // namespace output
