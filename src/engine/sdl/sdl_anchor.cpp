// Keeps the SDL backend library non-empty while its sources grow.
namespace pf::sdl_detail {
int anchor = 0;
}
