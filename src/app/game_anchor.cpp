// Keeps the game library non-empty while its folders grow.
namespace pf::game_detail {
int anchor = 0;
}
