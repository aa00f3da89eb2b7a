#include "app/browser.h"

#include "platform/files.h"
#include "platform/text.h"

namespace browser {

namespace {

// Removes the scratch file when the launch is over, however it ended.
struct ScratchFile {
    const std::string &path;
    ~ScratchFile() {
        try {
            files::removeIfExists(path);
        } catch (const std::exception &) {
            // A scratch file that cannot be removed harms nothing.
        }
    }
};

void exclaim(platform::Dialogs &dialogs, const char *text, const char *title) {
    dialogs.message({text, title, platform::Buttons::OK, platform::Icon::Exclamation, 1});
}

} // namespace

void open(platform::Shell &shell, platform::Dialogs &dialogs, const std::string &scratchFile,
          const std::string &address) {
    ScratchFile scratch{scratchFile};
    // A web page whose type leads to the program that opens web pages.
    files::writeAtomic(scratchFile, "\"<HTML> <\\HTML>\"\r\n");
    const auto found = shell.findExecutable(scratchFile);
    const std::string program = found ? std::string(text::trim(*found)) : std::string();
    if (program.empty()) {
        exclaim(dialogs, "Could not find your Browser", "Browser Not Found");
        return;
    }
    if (!shell.execute(program, address)) exclaim(dialogs, "Web Page not Opened", "URL Failed");
}

std::string helpParameters(const std::string &dataPath, const std::string &page) {
    const std::string args[] = {
        "-", dataPath + page, "Quillmoor Website", ProductPage, "-", "-", "550", "640"};
    std::string params;
    for (const auto &a : args) {
        if (!params.empty()) params += ' ';
        params += '"' + a + '"';
    }
    return params;
}

} // namespace browser
