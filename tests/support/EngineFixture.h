#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh engine per test, with no content registered and the render globals at their defaults.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        eng::Engine::ClearRegistrations();
        eng::Resources::Clear();
        eng::Shader::ClearGlobals();
        eng::RenderSettings::Reset();
        engine = std::make_unique<eng::Engine>();
    }
    ~EngineTest() override {
        engine.reset();
        eng::Engine::ClearRegistrations();
        eng::Resources::Clear();
    }
    eng::Engine& E() { return *engine; }

    eng::LogCapture log;
    std::vector<std::string> events;  // outlives the engine, so teardown callbacks may record
    std::unique_ptr<eng::Engine> engine;
};

// Appends "<name> <Event>" for every callback it receives.
struct Recorder : eng::Component {
    std::vector<std::string>* out = nullptr;
    std::string id;
    Recorder(std::vector<std::string>* o, std::string n) : out(o), id(std::move(n)) {}
    void Note(const char* what) { out->push_back(id + " " + what); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};
