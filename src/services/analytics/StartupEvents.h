#pragma once

#include "services/analytics/ParameterBase.h"

// Start-up, login and the standing of the player.
namespace qb::analytics {

// The SDK has answered a login.
struct Login : ParameterBase {
    bool sucess = false;
    QB_ANALYTICS_RECORD(Login, sucess);
};

// A step of start-up or loading begins.
struct LoadingStep : ParameterBase {
    Text load_step;
    QB_ANALYTICS_RECORD(LoadingStep, load_step);
};

// Loading has finished: milliseconds since start.
struct LoadingComplete : ParameterBase {
    int time = 0;
    QB_ANALYTICS_RECORD(LoadingComplete, time);
};

// The loading chain failed, with the error code.
struct LoadingError : ParameterBase {
    Text err_type;
    QB_ANALYTICS_RECORD(LoadingError, err_type);
};

// Loading has finished, or the app loses focus.
struct UserStatus : ParameterBase {
    double transport_speed = 0;
    double sorting_speed = 0;
    double packing_speed = 0;
    float unloading_time = 0;
    int conveyor_out_count = 0;
    int conveyor_in_count = 0;
    int van_count = 0;
    int diamonds = 0;
    QB_ANALYTICS_RECORD(UserStatus, prestige_id, maxgen_id, transport_speed, sorting_speed, packing_speed,
                        unloading_time, conveyor_out_count, conveyor_in_count, van_count, diamonds);
};

// The versions of the config files in use.
struct ConfigFileVersion : ParameterBase {
    Text fileDictionary;
    QB_ANALYTICS_RECORD(ConfigFileVersion, fileDictionary);
};

// User properties: the figures of `UserStatus`, kept with the player rather than sent as an event.
struct UserProperty {
    int user_prestige_id = 0;
    int user_maxgen_id = 0;
    double user_transport_speed = 0;
    double user_sorting_speed = 0;
    double user_packing_speed = 0;
    float user_unloading_time = 0;
    int user_conveyor_out_count = 0;
    int user_conveyor_in_count = 0;
    int user_van_count = 0;
    int user_diamonds = 0;
    bool user_notification_status = true;
    int user_ios_track_sub_status = -1;
    QB_ANALYTICS_RECORD(UserProperty, user_prestige_id, user_maxgen_id, user_transport_speed, user_sorting_speed,
                        user_packing_speed, user_unloading_time, user_conveyor_out_count, user_conveyor_in_count,
                        user_van_count, user_diamonds, user_notification_status, user_ios_track_sub_status);
};

} // namespace qb::analytics
