// The game library; its sources live in the folders beside this one.
namespace game_detail {
int LibraryAnchor = 0;
}
