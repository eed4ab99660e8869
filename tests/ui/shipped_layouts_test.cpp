// Loading a layout checks its components, fields, references, handlers, pictures and text keys.
#include "data/config/sheets.h"
#include "layout_pieces.h"
#include "support/engine_test.h"
#include "ui/pages/page_base.h"

namespace pemmle {
namespace {

class ShippedLayouts : public EngineTest {
protected:
    /// Under an inactive object, so that no hook asks for a running game.
    /// A missing picture leaves a window usable and is only logged, but a shipped one must have them all.
    template <class Kind>
    void LoadAndCopy(const AssetFile& file) {
        errors.clear();
        try {
            Clone(*Assets::Load<Kind>(file.name)->root, shelf);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        for (const std::string& error : errors) ADD_FAILURE() << error;
    }

    ShippedLayouts() {
        Log::Written().Add({this, [this](const LogEntry& entry) {
                                if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                            }});
    }

    SceneObject& shelf = Build(R"(<object active="false"/>)");
    std::vector<std::string> errors;
};

TEST_F(ShippedLayouts, AllLoadAndCanBeCopied) {
    for (const AssetFile& file : Assets::List<Layout>()) {
        if (!IsLayoutPiece(file)) LoadAndCopy<Layout>(file);
    }
    for (const AssetFile& file : Assets::List<SceneLayout>()) LoadAndCopy<SceneLayout>(file);
    EXPECT_GT(shelf.ChildCount(), 0);
}

TEST_F(ShippedLayouts, HoldAPageForEveryRowOfThePageSheet) {
    for (const auto& row : Sheets::kPages->dataList) {
        EXPECT_TRUE(Assets::Load<Layout>(row.UIName)->root->First<PageBase>()) << row.Name;
    }
}

}  // namespace
}  // namespace pemmle
