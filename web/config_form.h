// The web page style window as a model: font, colours, pictures, page width and the
// ingredient list of the generated pages, a sample label, a preview, and a help line
// that explains the control under the mouse pointer.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "settings/config_record.h"

#include <functional>
#include <string>

class ConfigForm : public ui::Window {
  public:
    // What the window starts outside itself: the browser with a page, and the help
    // viewer at a page of the help (a path relative to the data folder, with its anchor).
    struct Launcher {
        std::function<void(const std::string &address)> RunBrowserCFG;
        std::function<void(const std::string &page)> showHelp;
    };

    ConfigForm(platform::Dialogs &dialogs, platform::Forms &forms, const std::string &dataPath,
               ConfigRecord &config, Launcher launcher);

    static constexpr ui::Twips Width = 7515;
    static constexpr ui::Twips Height = 5835;

    ui::Label Label1{"Label1"};
    ui::Button FontSelect{"FontSelect"};
    ui::Button FontColorSelect{"FontColorSelect"};
    ui::Button BGColorSelect{"BGColorSelect"};
    ui::Picture BackGraphic{"BackGraphic"};
    ui::Picture TopGraphic{"TopGraphic"};
    ui::Picture SideGraphic{"SideGraphic"};
    ui::Button BackGraphicSelect{"BackGraphicSelect"};
    ui::Button TopGraphicSelect{"TopGraphicSelect"};
    ui::Button SideGraphicSelect{"SideGraphicSelect"};
    ui::CheckBox UseBackgraphicCheck{"UseBackgraphicCheck"};
    ui::CheckBox UseTopGraphicCheck{"UseTopGraphicCheck"};
    ui::CheckBox UseSideGraphicCheck{"UseSideGraphicCheck"};
    ui::CheckBox IncListCheck{"IncListCheck"};
    ui::Label Label2{"Label2"};
    ui::Label PageWidth{"PageWidth"};
    ui::Button PageWidthLess{"PageWidthLess"};
    ui::Button PageWidthMore{"PageWidthMore"};
    ui::Button PreviewPage{"PreviewPage"};
    ui::Button SaveConfig{"SaveConfig"};
    ui::Label Helper{"Helper"};
    ui::Control CommonDialog1{"CommonDialog1"};
    ui::Control Line1{"Line1"};
    ui::Control Line2{"Line2"};

    // --- Handlers (connected under these names) ---
    void Form_Load();
    void Form_Resize();
    void FontSelect_Click();
    void FontColorSelect_Click();
    void BGColorSelect_Click();
    void PageWidthLess_Click() { changeWidth(-10); }
    void PageWidthMore_Click() { changeWidth(10); }
    void PreviewPage_Click();
    void SaveConfig_Click();
    void cmu_QuitNoSave_Click();
    void cmu_Help_Click();

  private:
    struct PictureRole {
        ui::Picture &display;
        cfg::Field path;
        const char *title;
    };
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void showPicture(ui::Picture &display, const std::string &path);
    void selectPicture(const PictureRole &role);
    void selectColour(bool fore);
    void changeWidth(double by);
    // Copies the check boxes and the width into the record; the ingredient list only
    // when saving.
    void copyIntoRecord(bool includeList);

    platform::Forms &forms_;
    const std::string &dataPath_;
    ConfigRecord &config_;
    Launcher launcher_;
};
