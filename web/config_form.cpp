/*
 * Builds the web page style window: it lays out the controls in twips, adds a menu, connects
 * handlers by event name, and leaves the form hidden. Form_Load fills the controls from the
 * ConfigRecord. The font, colour and picture dialogs write their choices into the record at once,
 * while the check boxes and the page width reach it only through copyIntoRecord, on preview or
 * save. Preview writes a sample page from the record and opens it in the browser. Save writes the
 * record to the data folder and closes the window; quitting only closes it, so what the dialogs
 * set stays in the record in memory.
 */
#include "web/config_form.h"

#include "web/html_text.h"
#include "web/picture_file.h"
#include "web/recipe_page.h"
#include "web/style_from_config.h"

#include "platform/files.h"
#include "platform/text.h"
#include "settings/config_file.h"

#include <cmath>
#include <utility>

namespace {

// Shown when the pointer is over the form itself rather than over a listed control, and when the
// form loads.
constexpr const char *FreeAreaHelp = "Place mouse over any item for help!";

// What the help line says about each control under the mouse pointer.
struct HelpText {
    const char *control;
    const char *text;
};

// connectHandlers joins each entry to the event named after its control plus "_MouseMove", so the
// control name must match the name the control was constructed with.
constexpr HelpText helpTexts[] = {
    {"BackGraphic",
     "This shows the background graphic that you have selected. This image will be shown as a "
     "tiled background on each web page created, if the check box to use it is checked. (Note "
     "that the image may be distorted on this form - click Preview to see a sample page!)"},
    {"BackGraphicSelect", "Click to select a (tiled) background graphic."},
    {"BGColorSelect",
     "Click to select a background color. This color will be used on all pages created, as "
     "long as you are NOT using a background graphic. Click Preview to see a sample page!"},
    {"FontColorSelect",
     "Click to select a font (foreground) color. (Note that the font may be distorted somewhat "
     "on this form - click Preview to see a sample page!)"},
    {"FontSelect",
     "Click to select a font and a font size. (Note that the font may be distorted somewhat on "
     "this form - click Preview to see a sample page!)"},
    {"IncListCheck",
     "If checked, the ingredient list for each recipe will be shown at the bottom of each web "
     "page."},
    {"Label1",
     "This shows the background color and font that you have selected. Note that if you use a "
     "background graphic, this background color will not be used. Click Preview to see a "
     "sample page!"},
    {"PageWidth",
     "This shows the over-all width of each web page to be created. Use the [-] [+] buttons to "
     "adjust. Click Preview to see a sample page!"},
    {"PageWidthLess", "Click to reduce page width by 10."},
    {"PageWidthMore", "Click to increase page width by 10."},
    {"PreviewPage",
     "Click to show a sample page in your web browser, with the style settings you have "
     "selected. (Note that the graphic checkboxes must be checked in order for the images to "
     "be used!)"},
    {"SaveConfig", "Click to save these style settings and exit."},
    {"SideGraphic",
     "This shows the side graphic that you have selected. This image will be shown at the left "
     "side of each web page created, if the check box to use it is checked. (Note that the "
     "image may be distorted on this form - click Preview to see a sample page!)"},
    {"SideGraphicSelect", "Click to select a side graphic."},
    {"TopGraphic",
     "This shows the top graphic that you have selected. This image will be shown at the top of "
     "each web page created, if the check box to use it is checked. (Note that the image may be "
     "distorted on this form - click Preview to see a sample page!)"},
    {"TopGraphicSelect", "Click to select a top graphic."},
    {"UseBackgraphicCheck",
     "Check to use your background graphic on all pages created. (Note that this will cover up "
     "the background color.)"},
    {"UseSideGraphicCheck", "Check to use your side graphic on all pages created."},
    {"UseTopGraphicCheck", "Check to use your top graphic on all pages created."},
};

// The record field without surrounding blanks, as an owned string.
std::string trimmed(const ConfigRecord &config, cfg::Field f) {
    return std::string(text::trim(config.field(f)));
}

} // namespace

ConfigForm::ConfigForm(platform::Dialogs &dialogs, platform::Forms &forms,
                       const std::string &dataPath, ConfigRecord &config, Launcher launcher)
    : ui::Window("ConfigForm", dialogs), forms_(forms), dataPath_(dataPath), config_(config),
      launcher_(std::move(launcher)) {
    buildControls();
    buildMenus();
    connectHandlers();
    form.setVisible(false);
}

void ConfigForm::buildControls() {
    const ui::Font font; // the window's design font
    // Sets the bounds, the design font when hasFont is true and the caption when one is given,
    // then adds the control to the window. A caption may only be given to a control that is a
    // ui::Captioned, since the static_cast does not check the type.
    auto place = [&](ui::Control &c, ui::Twips l, ui::Twips t, ui::Twips w, ui::Twips h,
                     const char *caption = nullptr, bool hasFont = true) {
        c.setBounds(l, t, w, h);
        if (hasFont) c.setFont(font);
        if (caption) static_cast<ui::Captioned &>(c).setCaption(caption);
        add(c);
    };
    // The form is given its fixed design size; Form_Load and Form_Resize set the same size again.
    form.setCaption("Grocella! - Web Page Style Settings");
    form.setBounds(0, 0, Width, Height);

    place(Label1, 120, 120, 3615, 735);
    place(FontSelect, 3840, 120, 1095, 375, "Font");
    place(FontColorSelect, 5040, 120, 1215, 375, "Font Color");
    place(BGColorSelect, 3840, 540, 2415, 375, "Background Color");
    // Lines, pictures and the dialog control take no font.
    place(Line1, 120, 1020, 7155, 15, nullptr, false);

    place(BackGraphic, 120, 1140, 2295, 1695, nullptr, false);
    place(TopGraphic, 2520, 1140, 2295, 1695, nullptr, false);
    place(SideGraphic, 4920, 1140, 2295, 1695, nullptr, false);
    place(UseBackgraphicCheck, 120, 2940, 1695, 285, "Back Graphic");
    place(BackGraphicSelect, 1920, 2925, 495, 315, "...");
    place(UseTopGraphicCheck, 2520, 2940, 1695, 285, "Top Graphic");
    place(TopGraphicSelect, 4320, 2925, 495, 315, "...");
    place(UseSideGraphicCheck, 4920, 2940, 1695, 285, "Side Graphic");
    place(SideGraphicSelect, 6720, 2925, 495, 315, "...");
    place(Line2, 120, 3360, 7155, 15, nullptr, false);

    place(IncListCheck, 120, 3510, 2175, 285, "Include Your List");
    place(Label2, 2280, 3540, 1110, 255, "Page Width");
    place(PageWidthLess, 3420, 3480, 375, 345, "-");
    place(PageWidth, 3840, 3540, 615, 255, "640");
    place(PageWidthMore, 4500, 3480, 375, 345, "+");
    place(PreviewPage, 5160, 3465, 975, 375, "Preview");
    place(SaveConfig, 6240, 3465, 975, 375, "Save");
    place(Helper, 120, 3960, 7155, 1035, FreeAreaHelp);
    // The dialog control has no size and is hidden; it only takes a place among the window's
    // controls.
    place(CommonDialog1, 0, 0, 0, 0, nullptr, false);
    CommonDialog1.setVisible(false);

    // What a screen reader calls the controls whose caption does not name them.
    const std::pair<ui::Control *, const char *> names[] = {
        {&Label1, "Font Sample"},
        {&BackGraphic, "Back Graphic"},
        {&TopGraphic, "Top Graphic"},
        {&SideGraphic, "Side Graphic"},
        {&BackGraphicSelect, "Choose Back Graphic"},
        {&TopGraphicSelect, "Choose Top Graphic"},
        {&SideGraphicSelect, "Choose Side Graphic"},
        {&PageWidthLess, "Narrower Page"},
        {&PageWidth, "Page Width"},
        {&PageWidthMore, "Wider Page"},
        {&Helper, "Help"},
    };
    // The remaining controls are named by their captions.
    for (const auto &[control, name] : names)
        control->setAccessibleName(name);
}

void ConfigForm::buildMenus() {
    // The File menu is kept as the parent of its two items; Help stands on the menu bar by itself.
    auto *file = &menu.add(nullptr, "cmu_File", "File");
    menu.add(file, "cmu_SaveAndExit", "Save and Exit");
    menu.add(file, "cmu_QuitNoSave", "Quit Without Saving");
    menu.add(nullptr, "cmu_Help", "Help");
}

void ConfigForm::connectHandlers() {
    connect("Form_Load", [this] { Form_Load(); });
    connect("Form_Resize", [this] { Form_Resize(); });
    // The close box leaves as "Quit Without Saving" does: nothing is written.
    connect("Form_Unload", [] {});
    connect("FontSelect_Click", [this] { FontSelect_Click(); });
    connect("FontColorSelect_Click", [this] { FontColorSelect_Click(); });
    connect("BGColorSelect_Click", [this] { BGColorSelect_Click(); });
    connect("BackGraphicSelect_Click", [this] {
        // Each picture button passes its display, the record field for the path and the dialog
        // title to selectPicture.
        selectPicture({BackGraphic, cfg::BackGraphicPath, "Select a background graphic..."});
    });
    connect("TopGraphicSelect_Click", [this] {
        selectPicture({TopGraphic, cfg::TopGraphicPath, "Select a top graphic..."});
    });
    connect("SideGraphicSelect_Click", [this] {
        selectPicture({SideGraphic, cfg::SideGraphicPath, "Select a side graphic..."});
    });
    connect("PageWidthLess_Click", [this] { PageWidthLess_Click(); });
    connect("PageWidthMore_Click", [this] { PageWidthMore_Click(); });
    connect("PreviewPage_Click", [this] { PreviewPage_Click(); });
    connect("SaveConfig_Click", [this] { SaveConfig_Click(); });
    connect("cmu_SaveAndExit_Click", [this] { SaveConfig_Click(); });
    connect("cmu_QuitNoSave_Click", [this] { cmu_QuitNoSave_Click(); });
    connect("cmu_Help_Click", [this] { cmu_Help_Click(); });

    // Moving over the bare form puts back the general help; each listed control's handler captures
    // its text pointer, which points at a static literal and outlives the handler.
    connect("Form_MouseMove", [this] { Helper.setCaption(FreeAreaHelp); });
    for (const auto &h : helpTexts)
        connect(std::string(h.control) + "_MouseMove",
                [this, text = h.text] { Helper.setCaption(text); });
}

void ConfigForm::showPicture(ui::Picture &display, const std::string &path) {
    // A path that is no picture file clears the display. selectPicture instead keeps what was
    // shown.
    display.setPicture(web::isPictureFile(path) ? path : std::string());
}

void ConfigForm::Form_Load() {
    // The form's position is kept; only the size is reset to the design size.
    form.setBounds(form.left(), form.top(), Width, Height);
    Helper.setCaption(FreeAreaHelp);
    showPicture(SideGraphic, trimmed(config_, cfg::SideGraphicPath));
    showPicture(BackGraphic, trimmed(config_, cfg::BackGraphicPath));
    showPicture(TopGraphic, trimmed(config_, cfg::TopGraphicPath));

    // A colour that is no number leaves the label's colour as it was.
    if (auto c = web::colourNumber(config_.field(cfg::WebBackColor))) Label1.setBackColor(*c);
    if (auto c = web::colourNumber(config_.field(cfg::WebFontColor))) Label1.setForeColor(*c);
    const auto fontName = trimmed(config_, cfg::WebFont);
    // The stored size is read as a number and cut to a whole number before the integer division:
    // "115" gives 115, then 11 points, and the remainder is dropped.
    const auto tenths = static_cast<long long>(text::val(config_.field(cfg::WebFontSize)));
    Label1.setFont({fontName, static_cast<double>(tenths / 10), false});
    // The sample label shows the font name as its text.
    Label1.setCaption(fontName);

    // A 'Y' in PlainBackground means no background graphic, so the box is checked when the flag is
    // anything but 'Y'; copyIntoRecord writes the inverse back.
    UseBackgraphicCheck.setChecked(!config_.flagIs(cfg::PlainBackground, 'Y'));
    UseTopGraphicCheck.setChecked(config_.flagIs(cfg::UseTopGraphic, 'Y'));
    UseSideGraphicCheck.setChecked(config_.flagIs(cfg::UseSideGraphic, 'Y'));
    IncListCheck.setChecked(config_.flagIs(cfg::IncludeList, 'Y'));
    // The width is shown as stored, trimmed; changeWidth and copyIntoRecord then work from this
    // caption.
    PageWidth.setCaption(trimmed(config_, cfg::WebPageWidth));
}

void ConfigForm::Form_Resize() {
    // The window keeps its size.
    if (form.width() != Width || form.height() != Height)
        form.setBounds(form.left(), form.top(), Width, Height);
}

void ConfigForm::FontSelect_Click() {
    // The dialog opens on the stored font and the size the stored percentage stands for.
    const auto stored = web::fontPointsForPercent(config_.field(cfg::WebFontSize));
    const auto chosen =
        dialogs_.font(trimmed(config_, cfg::WebFont), stored ? *stored : Label1.font().size);
    if (!chosen) return;
    Label1.setFont({chosen->name, chosen->size, false});
    // The caption adds the size, so 10.5 points shows as the name followed by " - 10.5".
    Label1.setCaption(chosen->name + " - " + text::shortestDecimal(chosen->size));
    config_.setField(cfg::WebFont, chosen->name);
    // A size between two rows of the table leaves the stored size as it is.
    if (auto percent = web::fontSizePercent(chosen->size))
        config_.setField(cfg::WebFontSize, *percent);
}

void ConfigForm::selectColour(bool fore) {
    // The dialog always opens on colour 0, not on the stored colour. The choice is stored as a
    // decimal number, which colourNumber reads back.
    const auto chosen = dialogs_.colour(0);
    if (!chosen) return;
    if (fore) {
        Label1.setForeColor(*chosen);
        config_.setField(cfg::WebFontColor, text::number(*chosen));
    } else {
        Label1.setBackColor(*chosen);
        config_.setField(cfg::WebBackColor, text::number(*chosen));
    }
}

void ConfigForm::FontColorSelect_Click() {
    selectColour(true);
}

void ConfigForm::BGColorSelect_Click() {
    selectColour(false);
}

void ConfigForm::selectPicture(const PictureRole &role) {
    platform::FileDialog d;
    d.title = role.title;
    d.filter = "graphic files|*.gif;*.jpg;*.jpeg;*.png;*.bmp|";
    d.folder = trimmed(config_, cfg::GraphicsFolder);
    const auto chosen = dialogs_.openFile(d);
    // A cancelled dialog or an empty name changes nothing.
    if (!chosen || chosen->empty()) return;
    // The folder is remembered for the next dialog, and the path is stored even when the file is
    // no picture.
    config_.setField(cfg::GraphicsFolder, files::folderPart(*chosen));
    config_.setField(role.path, *chosen);
    // Whether the picture is used stays with its check box. A file that is no picture
    // leaves the display showing what it showed.
    if (web::isPictureFile(*chosen)) role.display.setPicture(*chosen);
}

void ConfigForm::changeWidth(double by) {
    // The caption is read as a number and changed by `by`. A width of zero or more gets a leading
    // blank and a negative one a minus sign: "640" plus 10 gives " 650", and 0 minus 10 gives
    // "-10".
    const double width = text::val(PageWidth.caption()) + by;
    PageWidth.setCaption((width < 0 ? "-" : " ") + text::shortestDecimal(std::fabs(width)));
}

void ConfigForm::copyIntoRecord(bool includeList) {
    // The record holds the inverse of the box: checked stores "N", meaning not plain.
    config_.setField(cfg::PlainBackground, UseBackgraphicCheck.checked() ? "N" : "Y");
    config_.setField(cfg::UseTopGraphic, UseTopGraphicCheck.checked() ? "Y" : "N");
    config_.setField(cfg::UseSideGraphic, UseSideGraphicCheck.checked() ? "Y" : "N");
    // At most five characters are stored, leading blank included, so " 650" is kept whole. Readers
    // trim the field.
    config_.setField(cfg::WebPageWidth, PageWidth.caption().substr(0, 5));
    if (includeList) config_.setField(cfg::IncludeList, IncListCheck.checked() ? "Y" : "N");
}

void ConfigForm::PreviewPage_Click() {
    // The preview takes the current boxes and width into the record without saving it; the list
    // flag is left as stored.
    copyIntoRecord(false);
    const auto path = web::writePreviewPage(dataPath_, web::webStyleFrom(config_));
    // The path of the written page is passed to the browser as its address.
    launcher_.RunBrowserCFG(path);
}

void ConfigForm::SaveConfig_Click() {
    copyIntoRecord(true);
    // The record is written before the window closes. config_file::save is given the data folder
    // and the whole record.
    config_file::save(dataPath_, config_);
    forms_.close(*this);
}

void ConfigForm::cmu_QuitNoSave_Click() {
    // Nothing is written, but fields the dialogs or a preview already set stay changed in config_.
    forms_.close(*this);
}

void ConfigForm::cmu_Help_Click() {
    // The help page is given relative to the data folder, with the anchor of the web page section.
    launcher_.showHelp("gc_help/help.htm#Making Web Pages");
}
