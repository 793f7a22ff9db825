#pragma once

#include "engine/json/JsonFields.h"

#include <string>

// The tables of the store's products and of the shop.

namespace qb {

// "iap.json": one store product.
struct IAPConfig {
    std::string product_id;
    std::string name;
    float price = 0; // shown until the store's own price is known
    std::string package_type; // what the purchase grants
    int product_count = 0;
    std::string product_desc;
    std::string extra_message;
    JSON_FIELDS(product_id, name, price, package_type, product_count, product_desc, extra_message)
};

// "shop.json", by id.
struct ShopConfig {
    int id = 0;
    std::string product_id;
    std::string value; // booster texts, separated by ";"
    std::string type; // "gems" for the gem packs
    JSON_FIELDS(id, product_id, value, type)
};

// "shop_package.json" and "shop_package_b.json", by id.
struct ShopPackageConfig {
    int id = 0;
    std::string product_id;
    int type = 0; // 5: offered in a calendar window; 3: offered after a building is unlocked
    bool is_open = false;
    bool is_force_open = false;
    std::string value; // booster texts, separated by ","
    std::string displayValue; // ids of map decorations, separated by "|"
    int players_type = 0; // 1: never bought; 2: has bought; 3: everybody
    int times_limit = 0;
    std::string start_presitge_gen; // "prestige-line"; the files spell it so
    std::string end_presitge_gen;
    int package_duration = 0; // seconds
    std::string package_exclusion; // package ids, separated by ","
    std::string name;
    std::string desc; // one text key a reward, separated by ","
    std::string sale_off; // per cent
    int start_time = 0; // Unix seconds
    int end_time = 0;
    std::string resource_board;
    std::string resource_bg;
    std::string resource_icon;
    bool is_show_discount = false;
    JSON_FIELDS(id, product_id, type, is_open, is_force_open, value, displayValue, players_type, times_limit,
                start_presitge_gen, end_presitge_gen, package_duration, package_exclusion, name, desc, sale_off,
                start_time, end_time, resource_board, resource_bg, resource_icon, is_show_discount)
};

// "shop_panel_config.json": the rows of the shop, by ids that run from 1 without a gap.
struct ShopPanelConfig {
    int id = 0;
    std::string logicName; // the kind of row
    std::string logicParams;
    JSON_FIELDS(id, logicName, logicParams)
};

// "gem_shop.json", by id.
struct GemShopConfig {
    int id = 0;
    std::string value; // a "product" booster text
    int price = 0; // gems
    std::string name;
    JSON_FIELDS(id, value, price, name)
};

} // namespace qb
