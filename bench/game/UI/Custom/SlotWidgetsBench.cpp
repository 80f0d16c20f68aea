/*
 * Measures what it costs to refresh eight inventory cells in one frame. An equipment table with a
 * single row is put in a config and bound in a container, eight cells are assembled from scene
 * objects and injected, and each timed iteration calls Setup on all of them with the same item
 * before stepping the engine once.
 */
#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "UI/Custom/MergeProgress.h"
#include "UI/Custom/PlayerInventorySlotView.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One render's worth of inventory cells: every Setup rebuilds the cell's merge points, and the
// frame's end frees the ones it replaced.
void BM_InventoryCellsSetup(benchmark::State& state) {
    eng::Engine engine;
    Config config;
    EquipmentConfigData row;
    row.EquipmentType = EquipmentType::Sword;
    row.Level = 1;
    row.PointsForMerge = static_cast<int>(state.range(0));
    row.EquipmentSlots->assign({EquipmentSlot::ArmR, EquipmentSlot::ArmL});
    EquipmentTable table;
    // Taken before the row is moved into the table. The item made below carries the same id, so it
    // refers to this row.
    const std::string id = row.Id();
    table.emplace(std::string(id), std::move(row));
    config.SetEquipmentData(std::move(table));
    eng::DiContainer container;
    container.BindInstance(&config);
    eng::DiContainer::SetProject(&container);

    auto point = eng::Template::Make("Point", [] {
        eng::SceneObject* o = eng::Engine::Current().CreateObject("Point");
        o->AddComponent<eng::Image>();
        return o;
    });
    std::vector<PlayerInventorySlotView*> cells;
    for (int i = 0; i < 8; ++i) {
        eng::SceneObject* root = engine.CreateObject("Cell");
        PlayerInventorySlotView::Settings s;
        s.icon = engine.CreateObject("Icon", &root->transform())->AddComponent<eng::Image>();
        s.bg = engine.CreateObject("Bg", &root->transform())->AddComponent<eng::Image>();
        s.powerScoreText = engine.CreateObject("Power", &root->transform())->AddComponent<eng::Text>();
        eng::SceneObject* strip = engine.CreateObject("Strip", &root->transform());
        MergeProgress::Settings m;
        m.piontsPrefab = point.get();
        m.pointsContainer = &strip->transform();
        s.mergeProgress = strip->AddComponent<MergeProgress>(m);
        cells.push_back(root->AddComponent<PlayerInventorySlotView>(s));
        // Injection comes after the cell's children and components are in place, and before the
        // first Setup.
        container.InjectGameObject(root);
    }
    auto item = std::make_shared<EquipmentData>(id, 1);

    for (auto _ : state) {
        // One iteration covers eight Setup calls and the engine step, so the reported time is per
        // frame, not per cell.
        for (int i = 0; i < 8; ++i) cells[i]->Setup(item, i);
        engine.Step();
    }
    // The container is a local, so the project pointer is cleared before it goes out of scope.
    eng::DiContainer::SetProject(nullptr);
}
BENCHMARK(BM_InventoryCellsSetup)->Arg(3)->Arg(5);

}  // namespace
