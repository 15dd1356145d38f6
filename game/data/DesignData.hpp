#pragma once
// Reading the designer's data files (assets/data/*.json) into the design data assets.
#include <memory>
#include <string>

#include "game/data/GameDataConfigSO.hpp"
#include "game/data/SheetSourceDataSO.hpp"

namespace fg {

class DesignData {
public:
    /// The folder of the design data files, relative to the asset root (Assets::Root()).
    static std::string Folder();
    /// The holder and its three assets, read from Folder()/GameDataConfig.json and the files it
    /// names. An asset whose file is missing or malformed stays empty and the fault is logged.
    static std::shared_ptr<GameDataConfigSO> Load();
    /// Where the spreadsheet comes from (Folder()/SheetSource.json); an empty address when missing.
    static std::shared_ptr<SheetSourceDataSO> LoadSource();
};

}  // namespace fg
