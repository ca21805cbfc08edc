// A journey's second player is a bot, made by Journey::connect() or Journey::logInOther().
#pragma once

#include "journeys/Journey.h"
#include "support/Bot.h"
