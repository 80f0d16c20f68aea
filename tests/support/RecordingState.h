#pragma once

#include "State/State.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Appends "<Call> <name>" for every call it receives; with `current` set, also " @<what it
// returns>", to see what the machine reports as current during the call.
// onUpdate runs after the record of Update, to let a state ask for a switch from its tick.
struct RecordingState : State {
    RecordingState(std::string stateName, std::vector<std::string>* out, std::function<std::string()> current = {})
        : name(std::move(stateName)), records(out), currentName(std::move(current)) {}

    void Enter() override { Note("Enter"); }
    void Exit() override { Note("Exit"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }

    void Note(const char* call) {
        std::string line = std::string(call) + " " + name;
        if (currentName) line += " @" + currentName();
        records->push_back(line);
    }

    std::string name;
    std::vector<std::string>* records;
    std::function<std::string()> currentName;
    std::function<void()> onUpdate;
};
