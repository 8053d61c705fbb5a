#pragma once
// The arithmetic of the map's vertical scrolling, free of widgets: positions kept inside 0..maximum, and the
// smallest move that brings a box wholly into the visible band.

namespace menus {

int clampScroll(int position, int maximum);
// The position after which the band [top, top + height) lies wholly inside [position, position + view):
// unchanged when it already does, else the box's top (box above) or its bottom (box below) lands on that
// edge.
int revealPosition(int position, int top, int height, int view, int maximum);

} // namespace menus
