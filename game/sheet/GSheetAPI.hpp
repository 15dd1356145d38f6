#pragma once

namespace fg {

/// A placeholder of the framework's spreadsheet access; the game fetches the JSON export instead.
class GSheetAPI {};

}  // namespace fg
