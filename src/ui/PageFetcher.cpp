#include "PageFetcher.h"

#include <QLibrary>

namespace vakora::ui {

std::unique_ptr<PageFetcher> LoadPageFetcher(const std::string& folder)
{
    // Never unloaded: the fetcher's code stays in use as long as it lives.
    QLibrary module(QString::fromStdString(folder) + QStringLiteral("vakora-web"));
    using Make = PageFetcher* (*)();
    const auto make = reinterpret_cast<Make>(module.resolve("VakoraMakePageFetcher"));
    return std::unique_ptr<PageFetcher>(make ? make() : nullptr);
}

} // namespace vakora::ui
