#pragma once
// The pieces of a miniature board drawn from a FEN position, for pack rows and problem tiles.

#include <QString>
#include <QVariantList>

#include <string>

namespace zodi {

// One entry per piece: source (image), col (a = 1), row (1 = White's back rank) and name (the
// element's name: id, "_", the piece's text form, "_", row and column run together). A position that
// does not read gives no pieces.
QVariantList MiniaturePieces(const std::string& fen, int id);

} // namespace zodi
