// main.cpp: the bot's command line: plays whole games over the rules and prints their figures.
#include <iostream>
#include <string>
#include <vector>

#include "app/bot/BotRun.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return bot::Main(args, std::cout, std::cerr);
}
