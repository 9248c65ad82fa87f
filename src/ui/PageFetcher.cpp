#include "PageFetcher.h"

#include <QLibrary>

namespace vakora::ui {

std::unique_ptr<PageFetcher> LoadPageFetcher(const std::string& folder)
{
    // Beside a build's or a portable folder's program, or where an install
    // keeps it. Never unloaded: the fetcher's code stays in use as long as it lives.
    using Make = PageFetcher* (*)();
    for (const char* place : {"", "../" VAKORA_MODULE_DIR "/"}) {
        QLibrary module(QString::fromStdString(folder) + QLatin1String(place) + QStringLiteral("vakora-web"));
        if (const auto make = reinterpret_cast<Make>(module.resolve("VakoraMakePageFetcher")))
            return std::unique_ptr<PageFetcher>(make());
    }
    return nullptr;
}

} // namespace vakora::ui
