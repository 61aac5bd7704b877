#pragma once
// The roads, one source file each (roads/<Name>Road.cpp).
#include "roads/Road.h"

// Start screen to a campaign stage: the first chapter's first stage, its
// dialogue, no helper, the line-up, a two-wave fight with (or, told so,
// without) a revive, the result, the stage list, home.
Road campaignRoad();
// The same stage with a stranger's helper card, and its owner invited as
// a friend after the fight.
Road helperRoad();

// Team and card list: the selected card's detail, the captain changed and
// changed back, the card list and a card's detail, selling a card.
Road teamRoad();

// Growth: the captain levelled up by feeding it a picked card.
Road growthRoad();

// Weapons: the bag, a detail, an upgrade fed from the picker, carried by a
// card, a weapon sold.
Road weaponRoad();

// Fragments and materials: a card composed of fragments, a card decomposed,
// a card split.
Road fragmentRoad();

// Arena: the rivals, a challenge fought, the ranking, the titles, the
// battle records and a replay, a second challenge.
Road arenaRoad();

// Activities: the cross-server arena (a challenge fought, the cross and
// district rankings) and the hero leaderboards.
Road crossRoad();

// Chat and gift code: a world chat message sent, a gift code delivered.
Road chatRoad();

// Shop: the recharge page, the mall's gold offers, a purchase tried.
Road shopRoad();

// System: a message to the game masters sent, the game's description
// page, the music switched off and on, a new name.
Road systemRoad();

// Tasks: a finished task's reward claimed.
Road taskRoad();

// Sign-in: today's gift asked for, the calendar read and closed.
Road signInRoad();

// Strategy: the strategy menu, read and left.
Road strategyRoad();

// Exchange: two five-star cards exchanged for a drawn one.
Road exchangeRoad();

// Help: the help topics and two topics' pages.
Road helpRoad();

// Handbook: the card handbook and the collection rewards.
Road handbookRoad();

// Friends: the list, a friend's detail and stamina given, a request
// accepted, a player invited by id.
Road friendRoad();

// Mail: an attachment taken, a mail answered and deleted.
Road mailRoad();

// Warehouse: a card and a weapon stored and taken out again.
Road warehouseRoad();

// Materials: where an evolution material drops, a material sold.
Road materialRoad();

// Lottery: a card drawn for friendship points.
Road lotteryRoad();

// Capacity: more card bag places bought.
Road capacityRoad();

// Ascension: a card ascended, consuming another.
Road ascensionRoad();
