/*
 * Lists the config files in three groups and tells which of them are stored encrypted. The names
 * are compile-time constants, and the arrays take their size from the list, so a new name needs no
 * count changed. IsEncrypted looks only at the ending: within the two sets "Lang.txt" is the one
 * name it answers false for, and an event name gets the same answer with or without its prefix.
 * The local files are plain although they too end in ".json", so it must not be asked about them.
 */
#pragma once

#include <array>
#include <string_view>

namespace qb {

// The names of the config files, which the game, the hot update and the table builder share.
struct ConfigFiles {
    // The main set.
    static constexpr auto Files = std::to_array<std::string_view>({"item.json",
                                                                   "van_cargo.json",
                                                                   "van_count.json",
                                                                   "misc_config.json",
                                                                   "sorting_count.json",
                                                                   "sorting_time.json",
                                                                   "milestone.json",
                                                                   "package.json",
                                                                   "prestige.json",
                                                                   "tech.json",
                                                                   "task.json",
                                                                   "ad_double.json",
                                                                   "ad_van_package.json",
                                                                   "conveyor.json",
                                                                   "conveyor_in.json",
                                                                   "conveyor_out.json",
                                                                   "bonus_coins.json",
                                                                   "tutorial_config.json",
                                                                   "tutorial_desc.json",
                                                                   "ad_vip.json",
                                                                   "Lang.txt",
                                                                   "init_data.json",
                                                                   "shop.json",
                                                                   "box.json",
                                                                   "box_chance.json",
                                                                   "machine_card.json",
                                                                   "notice.json",
                                                                   "analysis_adjust.json",
                                                                   "event_scene_reward.json",
                                                                   "shop_package.json",
                                                                   "shop_package_b.json",
                                                                   "buff_group.json",
                                                                   "icon_resource.json",
                                                                   "shop_panel_config.json",
                                                                   "gem_shop.json",
                                                                   "lucky_spin.json",
                                                                   "iap.json",
                                                                   "coffee_make.json",
                                                                   "coffee_game.json"});

    // The event set. In the cache and on the config host each name has eventPrefix before it.
    static constexpr auto EventFiles = std::to_array<std::string_view>(
        {"init_data.json", "ad_double.json", "ad_vip.json", "package.json", "prestige.json", "gem_shop.json",
         "van_cargo.json", "van_count.json", "conveyor.json", "conveyor_in.json", "conveyor_out.json",
         "sorting_count.json", "sorting_time.json", "milestone.json", "bonus_coins.json", "shop_panel_config.json",
         "shop_panel_config2.json"});
    // Keeps the two sets apart where they share a folder: every event name except
    // "shop_panel_config2.json" is also a name of the main set. So "init_data.json" is the main
    // set's file and "event_init_data.json" the event's; without the prefix one would overwrite
    // the other. The names in EventFiles are written without it, and whoever builds a path or a
    // request adds it. The prefix alone does not prove that a file is the event's, since
    // "event_scene_reward.json" belongs to the main set.
    static constexpr std::string_view eventPrefix = "event_";

    // Plain files of the read-only folder, which are never cached or updated.
    static constexpr auto LocalFiles = std::to_array<std::string_view>(
        {"map_data.json", "van_path_exit.json", "conveyor_path.json", "event1_conveyor_path.json"});

    // Whether a file of the two sets is stored as Base64 of its ciphertext.
    static constexpr bool IsEncrypted(std::string_view name) { return name.ends_with(".json"); }
};

} // namespace qb
