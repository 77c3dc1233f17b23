#pragma once

#include <QString>

// Values the deck screens hand each other.
inline QString strLastDeckName;
inline qint32 intNoOfCards = 0;
