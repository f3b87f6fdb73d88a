/*
 * Turns a FEN string into the list of entries from which a miniature board is drawn, with a failed
 * read logged and answered by an empty list.
 */
#include "presentation/Miniature.h"

#include <QDebug>
#include <QVariantMap>

#include "notation/PgnFenModel.h"
#include "presentation/GlobalScript.h"

namespace zodi {

QVariantList MiniaturePieces(const std::string& fen, int id) {
    QVariantList pieces;
    try {
        PgnFenModel position(fen);
        position.AnalyzePieces();
        for (const auto& [square, piece] : position.Pieces) {
            QVariantMap entry;
            entry["source"] = GlobalScript::I ? GlobalScript::I->PieceImage(piece) : QUrl();
            entry["col"] = square.Col();
            entry["row"] = square.Row;
            // Row comes before column: a piece on e1 in problem 12 gets a name ending in "_15".
            entry["name"] = QString::number(id) + "_" + QString::fromStdString(piece.ToString()) + "_" +
                            QString::number(square.Row) + QString::number(square.Col());
            pieces << entry;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "Cannot draw the position of problem" << id << "-" << e.what();
        // Entries added before the exception are dropped, so no half-filled board is returned.
        pieces.clear();
    }
    return pieces;
}

} // namespace zodi
