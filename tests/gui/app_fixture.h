// What the tests of the real windows share: a clock under which the title window's wait
// passes at once, catalogue records, and a test that starts the application over a data
// folder of its own.
#pragma once

#include "gui/application.h"
#include "platform/text.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace guitest {

class FastClock : public platform::Clock {
  public:
    platform::Date today() override { return {3, 7, 2026}; }
    double elapsedSeconds() override { return seconds_; }
    void pumpEvents() override {
        if (deliverEvents) QCoreApplication::processEvents();
        seconds_ += 0.5;
    }

    // Each wait also delivers Qt's pending events, as the running application's does.
    bool deliverEvents = false;

  private:
    double seconds_ = 0;
};

// One record of the item file.
inline std::string item(const std::string &category, const std::string &name) {
    return text::fixed30(category) + text::fixed30(name);
}

// The set-up writes its files into `dir_` and then calls startApp(); the folder is
// removed afterwards, the application closed first.
class AppTest : public ::testing::Test {
  protected:
    // A fresh, empty data folder named after `prefix`, the process and the test.
    void makeFolder(const std::string &prefix) {
        folder_ = std::filesystem::temp_directory_path() /
                  (prefix + "-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        dir_ = folder_.string() + "/";
    }
    void startApp() {
        app_ = std::make_unique<gui::Application>(dir_, &clock_);
        app_->start();
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::string dir_; // ends in "/"
    FastClock clock_;
    std::unique_ptr<gui::Application> app_;
};

} // namespace guitest
