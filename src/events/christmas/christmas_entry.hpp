#pragma once
#include <functional>

namespace pf {

class Node;

// The Christmas tree in the game: its window, the home-screen tree, the map's pop-up.
void RegisterChristmasTree();
void AddHomeChristmasTree(Node& homeScreen);
bool CheckChristmasTree2021(std::function<void()> next);
// A granted order carried the tree.
void OnChristmasTreeOrdered();

// The Christmas pack offer: its window, the map's row and pop-up, and the packs it sells.
void RegisterChristmasPack();
void RefreshChristmasPackOnMap();
bool CheckChristmasPack(std::function<void()> next);

}  // namespace pf
