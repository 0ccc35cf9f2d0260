// Const.h: the game's constants in one place.
#pragma once

#include <climits>

namespace game {

struct Const {
    // reference display
    static constexpr int DISPLAY_WIDTH = 720;
    static constexpr int DISPLAY_HEIGHT = 1280;
    static constexpr int GAME_FRAME_RATE = 60;

    // tray and dragging
    static constexpr float CONTAINER_SHAPE_SCALE = 0.6f;
    static constexpr float CONTAINER_SHAPE_COMEBACK_TIME = 0.2f;
    static constexpr float CONTAINER_SHAPE_SPAWN_TIME = 0.2f;
    static constexpr float CONTAINER_SHAPE_REORDER_TIME = 0.3f;
    static constexpr float DRAG_OFFSET_WORLD = 1.0f;  // world units above the pointer

    // colouring of new shapes
    static constexpr int SINGLE_TYPE_LEVEL = 1;
    static constexpr float BLOCK_TYPE_SINGLE_RATE = 0.3f;

    // scoring
    static constexpr int SCORE_NORMAL_POINT = 2;
    static constexpr int SCORE_ADD_COLOR_POINT = 3;
    static constexpr float NUMBER_CAHNGE_TIME = 0.2f;

    // levels
    static constexpr int LEVELUP_EXP_FIRST = 150;
    static constexpr int LEVELUP_EXP = 200;
    static constexpr int LEVELUP_EXP_HARD = 300;
    static constexpr int LEVELUP_EXP_EXPERT = 400;
    static constexpr int LEVELUP_COIN = 5;
    static constexpr int LEVEL_MAX = INT_MAX;

    // economy
    static constexpr int INIT_COIN = 0;
    static constexpr int BLOCK_UNDO_COIN = 30;
    static constexpr int BLOCK_CONTAINER_EXCHANGE_COIN = 50;
    static constexpr int EXCHANGE_SHAPE_ID = 100;  // the catalogue shape every tray exchange deals
    static constexpr int RESCUE_COIN = 100;
    static constexpr int RESCUE_TIME_SECONDS = 30;  // a time rescue gives the countdown this much back
    static constexpr int ADS_GAIN_COIN = 100;  // a rewarded video watched to the end
    static constexpr int TUTORIAL_REWARD_COIN = 1000;
    static constexpr int DAILY_REWARD_COIN_1 = 30;
    static constexpr int DAILY_REWARD_COIN_2 = 50;
    static constexpr int DAILY_REWARD_COIN_3 = 100;
    static constexpr int DAILY_REWARD_COIN_4 = 150;
    static constexpr int DAILY_REWARD_COIN_5 = 200;

    // screens
    static constexpr float SCREEN_FADE_TIME = 0.8f;
    static constexpr float GAMEOVER_FADE_TIME = 0.4f;
    static constexpr float INPUT_LOCK_TIME = 0.25f;
    // The rescue offer holds input while its sound plays, then while its alert shows: the longest hold of
    // a game.
    static constexpr float RESCUE_SOUND_TIME = 0.5f;
    static constexpr float RESCUE_ALERT_TIME = 1.5f;
    static constexpr float INPUT_FAILSAFE_TIME = 30.0f;
    static constexpr float POPUP_CLOSE_TIME = 0.2f;
};

}  // namespace game
