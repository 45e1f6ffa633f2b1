#pragma once

// What the tests that run one table over all tool pages share: each row says how to build its
// page, and the frame shows whichever page the row builds.

#include "ToolPageFixture.h"

#include "tools/common/ToolListWidget.h"
#include "tools/common/ToolPage.h"

#include <functional>

using PageMaker = std::function<ToolPage *()>;
Q_DECLARE_METATYPE(PageMaker)
Q_DECLARE_METATYPE(Database::ConvertType)

namespace toolpagetest {

template <class Page> PageMaker maker()
{
    return [] { return new Page; };
}

class PageTableFixture : protected PageFixture<ToolPage, ToolListWidget>
{
protected:
    bool showPage(const PageMaker &make) { return openPage(make, QSize(1055, 600)); }
};

} // namespace toolpagetest
