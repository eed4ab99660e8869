// Loading a layout checks its components, fields, references, handlers, pictures and text keys.
#include "data/config/sheets.h"
#include "support/engine_test.h"
#include "ui/pages/page_base.h"

namespace pemmle {
namespace {

class ShippedLayouts : public EngineTest {
protected:
    /// Under an inactive object, so that no hook asks for a running game.
    template <class Kind>
    void LoadAndCopy(const AssetFile& file) {
        try {
            Clone(*Assets::Load<Kind>(file.name)->root, shelf);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    /// A piece is whole only where it is used, with its parameters and its surroundings, and is checked there.
    static bool IsPiece(const AssetFile& file) {
        static const std::string allLayouts = [] {
            std::string text;
            for (const AssetFile& each : Assets::List<Layout>()) text += each.Read();
            for (const AssetFile& each : Assets::List<SceneLayout>()) text += each.Read();
            return text;
        }();
        return file.Read().find("<param ") != std::string::npos ||
               allLayouts.find(fmt::format("use=\"{}\"", file.name)) != std::string::npos;
    }

    SceneObject& shelf = Build(R"(<object active="false"/>)");
};

TEST_F(ShippedLayouts, AllLoadAndCanBeCopied) {
    for (const AssetFile& file : Assets::List<Layout>()) {
        if (!IsPiece(file)) LoadAndCopy<Layout>(file);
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
