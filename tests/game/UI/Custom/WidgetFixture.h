/*
 * Supplies the common ground for the widget tests: a config with a few items and named sprites, a
 * container set as the project scope, a canvas and a template for merge points. The builders
 * assemble a widget's child objects first, then add the component with its settings and inject it
 * last. Tests move tweens through Advance and read the parts of the last slot built from the
 * shared `parts` member.
 */
#pragma once

#include "Config/Config.h"
#include "GameCore/Stats/EquipmentData.h"
#include "UI/Custom/MergeProgress.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EquipmentRows.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>

// A Config in the project scope with a small equipment table and named sprites, and builders for
// the inventory widgets with all their parts.
class WidgetTest : public UiTest {
protected:
    WidgetTest() {
        // The numbers are an item's level and its points for a merge, so Sword_1 needs three and
        // Torch_1, with 0, cannot be merged.
        config.SetEquipmentData(MakeTable({
            MakeRow(EquipmentType::Sword, 1, 3),
            MakeRow(EquipmentType::Sword, 2, 3),
            MakeRow(EquipmentType::Torch, 1, 0, {EquipmentSlot::ArmL}),
            MakeRow(EquipmentType::BodyArmor, 1, 2, {EquipmentSlot::Body}),
        }));
        // Keys above 0 are item levels; 0 stands for an empty cell and -1 for an item that cannot
        // be merged.
        config.SetEquipmentLevelToItemBGSpriteMap(
            {{-1, S("Bg/NoMerge")}, {0, S("Bg/Empty")}, {1, S("Bg/1")}, {2, S("Bg/2")}});
        config.SetEmptyPlayerEquipmentSlotBg(S("Bg/EmptySlot"));
        config.SetPlayerEquipmentEmptySlotIcons({{EquipmentSlot::ArmR, S("Empty/ArmR")},
                                                 {EquipmentSlot::ArmL, S("Empty/ArmL")},
                                                 {EquipmentSlot::Body, S("Empty/Body")}});
        // Called for its side effect: the icons have to be registered under these paths before a
        // widget shows an item.
        for (const char* id : {"Sword_1", "Sword_2", "Torch_1", "BodyArmor_1"})
            S(std::string("UiEquipmentIcons/") + id);
        container.BindInstance(&config);
        // The project scope keeps a pointer to this member, so the destructor has to clear it
        // before the container goes away.
        eng::DiContainer::SetProject(&container);

        // Each point is an object with a bare image; the strip gives it its sprite.
        pointTemplate = eng::Template::Make("Point", [] {
            eng::SceneObject* o = eng::Engine::Current().CreateObject("Point");
            o->AddComponent<eng::Image>();
            return o;
        });
        canvas = MakeCanvas("Canvas");
    }
    ~WidgetTest() override { eng::DiContainer::SetProject(nullptr); }

    // Registers before loading, so any name a test makes up yields a sprite that can later be
    // recognized by that name.
    static const eng::Sprite* S(const std::string& name) {
        eng::Resources::RegisterSprite(name);
        return eng::Resources::LoadSprite(name);
    }
    // An image without a sprite reads as "none", which makes a failed comparison legible instead
    // of dereferencing null.
    static std::string SpriteName(const eng::Image* image) { return image->sprite ? image->sprite->name : "none"; }

    std::shared_ptr<EquipmentData> Item(const std::string& id, int progress = 0) {
        return std::make_shared<EquipmentData>(id, progress);
    }

    eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
        return E().CreateObject(name, &parent->transform());
    }

    // The points' container is created as the strip's first child, and the strip tests find it by
    // that position. A null template is accepted here for the test of a strip without points.
    MergeProgress* MakeStrip(eng::SceneObject* parent, eng::Template* points) {
        eng::SceneObject* strip = Child(parent, "Strip");
        MergeProgress::Settings s;
        s.piontsPrefab = points;
        s.pointsContainer = &Child(strip, "Points")->transform();
        s.activeSprite = S("Point/On");
        s.inActiveSprite = S("Point/Off");
        return strip->AddComponent<MergeProgress>(s);
    }

    // The parts of the widget MakeSlot built last.
    struct SlotParts {
        eng::Image* icon = nullptr;
        eng::Image* bg = nullptr;
        eng::Text* power = nullptr;
        eng::ParticleEffect* particles = nullptr;
        eng::ParticleEffect* chest = nullptr;
        MergeProgress* strip = nullptr;
    };

    // A slot widget of kind W with every base field filled (kept in `parts`); `extra` fills the kind's own fields.
    template <typename W, typename Extra>
    W* MakeSlot(Extra&& extra) {
        eng::SceneObject* root = E().CreateObject("Slot", &canvas->transform());
        // Added before the widget, so that the rectangle is already there when the widget looks
        // for it on its first step.
        eng::RectTransform::Ensure(root);
        typename W::Settings s;
        s.icon = Child(root, "Icon")->template AddComponent<eng::Image>();
        s.bg = Child(root, "Bg")->template AddComponent<eng::Image>();
        s.powerScoreText = Child(root, "Power")->template AddComponent<eng::Text>();
        s.particleSystem = Child(root, "Particles")->template AddComponent<eng::ParticleEffect>();
        s.chestParticleSystem = Child(root, "ChestParticles")->template AddComponent<eng::ParticleEffect>();
        s.mergeProgress = MakeStrip(root, pointTemplate.get());
        // Filled by position, so the order must match the fields of SlotParts. Icon and background
        // share a type, as do the two particle effects, so swapping either pair would still
        // compile.
        parts = {s.icon, s.bg, s.powerScoreText, s.particleSystem, s.chestParticleSystem, s.mergeProgress};
        // Runs while the settings can still change: after the base fields, so it may also override
        // them, and before the component receives them.
        extra(root, s);
        W* widget = root->template AddComponent<W>(s);
        // Reaches the components on the object, so it has to come after the widget is added.
        container.InjectGameObject(root);
        return widget;
    }

    eng::TweenManager& T() { return E().tweens(); }
    // Moves tweens and nothing else; a test that needs a widget's first-step work has to step the
    // engine itself.
    void Advance(float seconds) { T().Update(seconds, seconds); }

    // Declared before the container that refers to it, so it is destroyed after it.
    Config config;
    eng::DiContainer container;
    std::shared_ptr<eng::Template> pointTemplate;
    // Overwritten by each MakeSlot call; a test with two slots has to copy the first one's parts.
    SlotParts parts;
    eng::Canvas* canvas = nullptr;
};
