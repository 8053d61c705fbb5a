#pragma once
// The record rules of the topic readers' texts files and the small arithmetic around them, kept free of
// widgets: a title's body between its header ("- k $") and the next "#" line, the random order of the
// animated sayings with its wrap-around steps, and the greedy wrap of the English text to the text rows.

#include <QByteArray>

#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "readers/english_wrap.h"

namespace readers {

// The header line text of title k (1-based): "- k $".
QByteArray titleHeader(int k);

// The body lines of title k. Without its header the terminator is looked for from line 0 and the body starts
// at line 1; without a terminator the body is empty.
std::vector<QByteArray> titleBody(const std::vector<QByteArray>& texts, int k);

inline constexpr int kSayings = 13;

// A random order of 1..13: each place draws from 0..13 until it gets a number not yet placed.
std::vector<int> makeSayingOrder(std::mt19937& random);
// Positions run 1..13 and wrap round both ways.
int nextSaying(int index);
int previousSaying(int index);

// wrapEnglish (readers/english_wrap.h) for 8-bit text held in QByteArrays.
std::vector<QByteArray> wrapGreedy(const std::vector<QByteArray>& paragraphs, int maxWidth,
                                   const TextAdvance& advance);

}  // namespace readers
