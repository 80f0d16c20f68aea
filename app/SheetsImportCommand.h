#pragma once

#include "Config/SheetsImportSettings.h"

#include <string>

namespace CLI {
class App;
}

// `game import-sheets`: boots the configuration asset, runs the spreadsheet import to its end
// and, only when it ended with the success line, writes the asset with the imported tables
// (the content's Config.json unless --out names another file).
class SheetsImportCommand {
public:
    // Adds the subcommand and its flags to the player's command line.
    explicit SheetsImportCommand(CLI::App& app);

    bool Chosen() const;
    // Returns the process's exit code: 0 once the asset is written.
    int Run();

private:
    CLI::App* _command = nullptr;
    SheetsImportSettings _settings;
    std::string _credentialsFolder;
    std::string _out;
};
