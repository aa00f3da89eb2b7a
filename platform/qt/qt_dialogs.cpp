#include "platform/qt/qt_dialogs.h"

#include "platform/qt/input_box.h"
#include "platform/qt/qt_text.h"
#include "platform/sync_names.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <vector>

namespace qtui {

namespace {

// Hides the sync tools' own files (conflict copies, transfers in progress) from the
// file dialogs: they are never the file the user means.
class WithoutSyncToolFiles : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        const QString name = index.data(QFileSystemModel::FileNameRole).toString();
        return !sync_names::isSyncToolFile(QFile::encodeName(name).toStdString());
    }
};

struct ButtonSpec {
    QMessageBox::StandardButton button;
    platform::Answer answer;
};

std::vector<ButtonSpec> buttonsOf(platform::Buttons b) {
    using platform::Answer;
    switch (b) {
    case platform::Buttons::OK:
        return {{QMessageBox::Ok, Answer::Ok}};
    case platform::Buttons::OKCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case platform::Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case platform::Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon iconOf(platform::Icon i) {
    switch (i) {
    case platform::Icon::None:
        return QMessageBox::NoIcon;
    case platform::Icon::Information:
        return QMessageBox::Information;
    case platform::Icon::Question:
        return QMessageBox::Question;
    case platform::Icon::Exclamation:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Line breaks in prompts come as CR LF.
QString promptText(const std::string &s) {
    return toQtLines(s);
}

} // namespace

// While the main window is still hidden (start-up), a dialog opens over the middle of
// the screen, where the title window is, rather than over the hidden window's place.
QWidget *QtDialogs::parent() const {
    return parent_ && parent_->isVisible() ? parent_ : QApplication::activeWindow();
}

platform::Answer QtDialogs::message(const platform::MessageBox &box) {
    QMessageBox m(parent());
    m.setWindowTitle(toQt(box.title));
    // Read out as an alert with its title and its text.
    m.setAccessibleName(toQt(box.title));
    m.setAccessibleDescription(promptText(box.text));
    m.setTextFormat(Qt::PlainText);
    m.setText(promptText(box.text));
    m.setIcon(iconOf(box.icon));
    const auto choices = buttonsOf(box.buttons);
    QMessageBox::StandardButtons all;
    for (const auto &s : choices)
        all |= s.button;
    m.setStandardButtons(all);
    const auto defaultIndex = static_cast<std::size_t>(box.defaultButton - 1);
    m.setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
    // Escape and the close box answer as Cancel does, or No, or the only button.
    if (box.buttons == platform::Buttons::YesNo)
        m.setEscapeButton(QMessageBox::No);
    else
        m.setEscapeButton(choices.back().button);
    const int result = m.exec();
    for (const auto &s : choices)
        if (result == s.button) return s.answer;
    // Ended from outside (the application closing on a signal) without an answer: no
    // choice was made, and the caller takes none.
    return platform::Answer::Cancel;
}

std::optional<std::string> QtDialogs::input(const std::string &prompt, const std::string &title,
                                            const std::string &defaultAnswer) {
    InputBox d(promptText(prompt), toQt(title), toQt(defaultAnswer), parent());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return fromQt(d.answer());
}

QString qtFileFilter(const std::string &filter) {
    const QStringList parts = toQt(filter).split(QChar('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    if (parts.size() % 2 == 1 && !parts.back().isEmpty()) out << parts.back();
    return out.join(QStringLiteral(";;"));
}

std::optional<std::string> QtDialogs::fileDialog(const platform::FileDialog &d, bool save) {
    QFileDialog f(parent(), toQt(d.title));
    f.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The application names a file that does not exist yet through the open dialog too.
    f.setFileMode(QFileDialog::AnyFile);
    f.setNameFilter(qtFileFilter(d.filter));
    if (!d.askBeforeReplacing) f.setOption(QFileDialog::DontConfirmOverwrite);
    f.setProxyModel(new WithoutSyncToolFiles);
    if (!d.folder.empty())
        f.setDirectory(toQtPath(d.folder));
    else if (!defaultFolder_.isEmpty())
        f.setDirectory(defaultFolder_);
    if (!d.fileName.empty()) f.selectFile(toQtPath(d.fileName));
    if (f.exec() != QDialog::Accepted || f.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = f.selectedFiles().front();
    if (auto path = fromQtPath(chosen)) return path;
    // Such a file could not be named again to read or replace it: refuse it now.
    QMessageBox::warning(parent(), toQt(d.title),
                         QStringLiteral("The name \"%1\" holds characters this application cannot "
                                        "keep in its files. Choose another name.")
                             .arg(QFileInfo(chosen).fileName()));
    return std::nullopt;
}

std::optional<std::string> QtDialogs::openFile(const platform::FileDialog &d) {
    return fileDialog(d, false);
}

std::optional<std::string> QtDialogs::saveFile(const platform::FileDialog &d) {
    return fileDialog(d, true);
}

std::optional<long> QtDialogs::colour(long initial) {
    // Colour numbers hold red in the lowest byte.
    const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                       static_cast<int>((initial >> 16) & 0xFF));
    const QColor c = QColorDialog::getColor(start, parent());
    if (!c.isValid()) return std::nullopt;
    return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) |
           (static_cast<long>(c.blue()) << 16);
}

QString browserFamily(const QString &family) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry);
}

std::optional<platform::FontChoice> QtDialogs::font(const std::string &proposed,
                                                    double proposedSize) {
    bool ok = false;
    QFont start(toQt(proposed));
    if (proposedSize > 0) start.setPointSizeF(proposedSize);
    const QFont f = QFontDialog::getFont(&ok, start, parent());
    if (!ok) return std::nullopt;
    // Where two foundries make a family, Qt names it "Family [foundry]"; a page and a
    // browser know only the family.
    return platform::FontChoice{fromQt(browserFamily(f.family())), f.pointSizeF()};
}

void QtDialogs::error(int number, const std::string &description) {
    QMessageBox m(parent());
    m.setWindowTitle(QStringLiteral("Grocella!"));
    m.setIcon(QMessageBox::Critical);
    m.setTextFormat(Qt::PlainText);
    m.setText(QStringLiteral("Error %1\n\n%2").arg(number).arg(toQt(description)));
    m.setStandardButtons(QMessageBox::Ok);
    m.exec();
}

} // namespace qtui
