#pragma once

namespace qb {

// Which of the two centres is being played. The numbers are stored in the save record.
enum class SceneType { MainScene = 0, EventScene = 1 };

} // namespace qb
