#include "bench/support.h"

#include <algorithm>

namespace bench {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<StartedApp> startApp(const std::string &folder) {
    auto s = std::make_unique<StartedApp>();
    s->screen = std::make_unique<MainScreen>(s->platform.platform, folder);
    s->screen->Form_Load();
    return s;
}

} // namespace bench
