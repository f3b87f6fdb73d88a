/*
 * Turns moves, the lines of a printed solution and refused typed moves into translated sentences.
 * A written move first loses its trailing marks in TakeEnding, is then tested for castling, and
 * last is split into piece, capture, squares and promotion. SpokenBookLine cuts a line into single
 * moves, passes each to SpokenSan and puts the results into a sentence. TypedMoveRefusal works
 * from the fields of a TypedMove instead of parsing text. The functions keep no state between
 * calls.
 */
#include "presentation/SpokenMove.h"

#include "board/MovementHistoryModel.h"
#include "board/TypedMove.h"
#include "notation/pieces/PgnChessPieceModel.h"
#include "notation/enums/PgnChessPiece.h"
#include "presentation/Translation.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace zodi {

namespace {

// Gives the free functions a tr() with the context "SpokenMove". Translations are found by that
// context, so another name here would lose them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SpokenMove)
};

// Compares the letter's character code with the enum's values. A letter that IsPieceKind refuses
// counts as a pawn, which suits pawn moves, as they begin with a file letter and not a piece
// letter.
PgnChessPiece KindOfLetter(QChar letter) {
    const int value = letter.unicode();
    return IsPieceKind(value) ? static_cast<PgnChessPiece>(value) : PgnChessPiece::Pawn;
}

// ", promotes to a queen": each kind whole, as each language inflects it.
QString Promotion(QChar letter) {
    switch (KindOfLetter(letter)) {
    case PgnChessPiece::Queen: return Words::tr(", promotes to a queen");
    case PgnChessPiece::Rook: return Words::tr(", promotes to a rook");
    case PgnChessPiece::Bishop: return Words::tr(", promotes to a bishop");
    case PgnChessPiece::Knight: return Words::tr(", promotes to a knight");
    // A king, a pawn or an unknown letter adds nothing to the sentence.
    default: return {};
    }
}

// Takes the marks off the end of a move ("+", "#", "!", "?") and says the check or mate they give.
QString TakeEnding(QString& move) {
    QString ending;
    // Marks are read from the end backwards and may be mixed: "Nc6#!" loses "!" and then "#",
    // which leaves "Nc6" and the ending ", checkmate".
    while (!move.isEmpty() && (move.back() == '+' || move.back() == '#' || move.back() == '!' || move.back() == '?')) {
        // Mate overrides check in either order: "#" always sets the ending, "+" only an ending
        // that is still empty.
        if (move.back() == '#')
            ending = Words::tr(", checkmate");
        else if (move.back() == '+' && ending.isEmpty())
            ending = Words::tr(", check");
        move.chop(1);
    }
    return ending;
}

// Castling may be written with the letter O or the digit zero. The whole text is compared, so
// TakeEnding must have run first: "O-O+" would not match.
bool QueenSide(const QString& move) { return move == QLatin1String("O-O-O") || move == QLatin1String("0-0-0"); }
bool KingSide(const QString& move) { return move == QLatin1String("O-O") || move == QLatin1String("0-0"); }

} // namespace

QString KindName(PgnChessPiece kind) {
    switch (kind) {
    case PgnChessPiece::King: return Words::tr("king");
    case PgnChessPiece::Queen: return Words::tr("queen");
    case PgnChessPiece::Rook: return Words::tr("rook");
    case PgnChessPiece::Bishop: return Words::tr("bishop");
    case PgnChessPiece::Knight: return Words::tr("knight");
    case PgnChessPiece::Pawn: break;
    }
    // Reached for a pawn and for a value that is none of the kinds above.
    return Words::tr("pawn");
}

QString PieceName(bool black, PgnChessPiece kind, bool capital) {
    // Each language puts colour and kind in its own order and agreement: "Weiße Dame", "cavalier blanc".
    switch (kind) {
    case PgnChessPiece::King:
        return capital ? (black ? Words::tr("Black king") : Words::tr("White king"))
                       : (black ? Words::tr("black king") : Words::tr("white king"));
    case PgnChessPiece::Queen:
        return capital ? (black ? Words::tr("Black queen") : Words::tr("White queen"))
                       : (black ? Words::tr("black queen") : Words::tr("white queen"));
    case PgnChessPiece::Rook:
        return capital ? (black ? Words::tr("Black rook") : Words::tr("White rook"))
                       : (black ? Words::tr("black rook") : Words::tr("white rook"));
    case PgnChessPiece::Bishop:
        return capital ? (black ? Words::tr("Black bishop") : Words::tr("White bishop"))
                       : (black ? Words::tr("black bishop") : Words::tr("white bishop"));
    case PgnChessPiece::Knight:
        return capital ? (black ? Words::tr("Black knight") : Words::tr("White knight"))
                       : (black ? Words::tr("black knight") : Words::tr("white knight"));
    case PgnChessPiece::Pawn: break;
    }
    return capital ? (black ? Words::tr("Black pawn") : Words::tr("White pawn"))
                   : (black ? Words::tr("black pawn") : Words::tr("white pawn"));
}

// The squares come from the arguments and not from san, which gives only the piece, the capture,
// the promotion and the ending. For "exd8=N+" the ending is ", check", "=" is followed by N for
// the knight, and the first letter, e, makes the mover a pawn.
QString SpokenMove(bool isBlack, const QString& san, const QString& from, const QString& to, bool enPassant,
                   const QString& captured) {
    QString move = san;
    const QString ending = TakeEnding(move);
    if (QueenSide(move))
        return (isBlack ? Words::tr("Black castles queen side") : Words::tr("White castles queen side")) + ending + '.';
    if (KingSide(move))
        return (isBlack ? Words::tr("Black castles king side") : Words::tr("White castles king side")) + ending + '.';

    QString promotion;
    // The size check covers a move that ends in "=", which gets no promotion phrase.
    if (const int eq = move.indexOf('='); eq >= 0 && eq + 1 < move.size())
        promotion = Promotion(move.at(eq + 1));
    // An empty move has no first letter to read, so it is said as a pawn's.
    const QString piece = PieceName(isBlack, move.isEmpty() ? PgnChessPiece::Pawn : KindOfLetter(move.front()), true);
    const bool capture = move.contains('x');
    //: %1 the piece ("White knight"), %2 the square it leaves, %3 the square it reaches
    QString text = (capture ? Words::tr("%1 %2 takes %3") : Words::tr("%1 %2 to %3")).arg(piece, from, to);
    // Replaces the plain sentence when the taken piece is known. En passant is left out because
    // this wording places the taken piece on the square reached, which was empty.
    if (capture && !enPassant && !captured.isEmpty())
        //: %1 the piece ("White rook"), %2 the square it leaves, %3 the piece taken ("black rook"), %4 its square
        text = Words::tr("%1 %2 takes the %3 on %4").arg(piece, from, captured, to);
    if (enPassant && capture)
        text += Words::tr(" en passant");
    return text + promotion + ending + '.';
}

QString SpokenMove(const MovementHistoryModel& entry) {
    const QString from = entry.SourceTile ? QString::fromStdString(entry.SourceTile->ToSan()) : QString();
    const QString to = entry.DestinationTile ? QString::fromStdString(entry.DestinationTile->ToSan()) : QString();
    const QString san = QString::fromStdString(entry.PgnCommand);
    // What stood on the square reached; a pawn that takes on a square that stood empty takes en passant.
    bool enPassant = false;
    QString captured;
    // Tiles is read as the position before the move. In the position after it, the square reached
    // would hold the moving piece, which would then be named as the piece taken.
    if (entry.DestinationTile && san.contains('x'))
        for (const TileVM& before : entry.Tiles)
            if (before.Coordinates == *entry.DestinationTile) {
                // A lower-case first letter means a pawn move. For "exd6" with d6 empty this is
                // true and captured stays empty; for "Nxd6" it is false.
                enPassant = !before.Piece.has_value() && !san.isEmpty() && san.front().isLower();
                if (before.Piece)
                    captured = PieceDisplayName(*before.Piece);
                break;
            }
    return SpokenMove(entry.IsBlack, san, from, to, enPassant, captured);
}

// Works from the text alone, by cutting known parts away until the origin is left. "Nbd7+" gives
// ", check", then "N" is removed, "d7" is the target and "b" remains: "knight from b to d7,
// check". There is no full stop, as SpokenBookLine places the result inside its own sentences.
QString SpokenSan(const QString& san) {
    QString move = san;
    const QString ending = TakeEnding(move);
    if (QueenSide(move))
        return Words::tr("castles queen side") + ending;
    if (KingSide(move))
        return Words::tr("castles king side") + ending;
    QString promotion;
    if (const int eq = move.indexOf('='); eq >= 0) {
        if (eq + 1 < move.size())
            promotion = Promotion(move.at(eq + 1));
        // The promotion must go before the last two characters are read as the square: "bxc8=Q"
        // becomes "bxc8", whose end is "c8".
        move.truncate(eq);
    }
    const bool pawn = move.isEmpty() || !move.front().isUpper();
    if (!pawn)
        move.remove(0, 1);
    // The "x" is tested first and then removed, so that it does not end up in the origin: "Rfxd1"
    // leaves "fd1", and so "f".
    const bool capture = move.contains('x');
    move.remove('x');
    // The last two characters are the square reached. The minimum below keeps chopped() within the
    // text's length, which it requires, when a move is cut short, such as "N".
    const QString to = move.right(2);
    // What tells two pieces of a kind apart ("Nbd7"); a pawn's file is said by its capture.
    const QString from = pawn ? QString() : move.chopped(std::min<qsizetype>(2, move.size()));
    // The piece letter is read from san because it has already been removed from move. san cannot
    // be empty here unless pawn is true.
    const QString kind = KindName(pawn ? PgnChessPiece::Pawn : KindOfLetter(san.front()));
    QString text;
    if (from.isEmpty())
        //: %1 the kind ("knight"), %2 the square it reaches
        text = (capture ? Words::tr("%1 takes %2") : Words::tr("%1 to %2")).arg(kind, to);
    else
        //: %1 the kind ("rook"), %2 the file, rank or square it leaves ("f"), %3 the square it reaches
        text = (capture ? Words::tr("%1 from %2 takes %3") : Words::tr("%1 from %2 to %3")).arg(kind, from, to);
    return text + promotion + ending;
}

// The start of the line decides its form: "1... " is a defence, "1. " a key or a try, and any
// other text goes to ShownBookLine.
QString SpokenBookLine(const QString& line) {
    // Several mates of one line: "bxc8=Q# / bxc8=R#".
    const auto mates = [](const QString& text) {
        QStringList words;
        for (const QString& mate : text.split(QStringLiteral(" / "), Qt::SkipEmptyParts))
            words << SpokenSan(mate.trimmed());
        return words.join(Words::tr(", or "));
    };
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1String("1... "))) { // a defence and White's mates
        // " 2. " separates the defences from the mates. A line without it is returned as written.
        const int second = text.indexOf(QLatin1String(" 2. "));
        if (second < 0)
            return text;
        // In "1... Nb5, Nd5 2. Nc6#" the separator is at 13, so 8 characters from 5 give "Nb5,
        // Nd5", and the text from 17 gives "Nc6#".
        QStringList replies;
        for (const QString& reply : text.mid(5, second - 5).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            replies << SpokenSan(reply);
        //: %1 Black's defences, %2 White's mates
        return Words::tr("After %1: %2.").arg(replies.join(Words::tr(" or ")), mates(text.mid(second + 4)));
    }
    if (!text.startsWith(QLatin1String("1. ")))
        return ShownBookLine(text, false); // the tries' heading
    // "1. Ne7! (threat: 2. Nc6#)" splits at the first space into "Ne7!" and "(threat: 2. Nc6#)".
    // Without a space, the whole rest is the move.
    const QString rest = text.mid(3);
    const int space = rest.indexOf(' ');
    const QString first = space < 0 ? rest : rest.left(space);
    const QString after = space < 0 ? QString() : rest.mid(space + 1);
    // The mark is tested on the uncut text, because SpokenSan drops it without saying it.
    if (first.endsWith('?')) // a try and the defence that refutes it
        return Words::tr("Try: %1, refuted by %2.").arg(SpokenSan(first), SpokenSan(after));
    QString spoken = Words::tr("Key: %1.").arg(SpokenSan(first));
    // The prefix is 12 characters long, so "Nc6#)" remains, and the closing bracket is cut only if
    // it is there. Several mates in a threat are joined by ", or ".
    if (after.startsWith(QLatin1String("(threat: 2. ")))
        spoken += ' ' + Words::tr("Threat: %1.").arg(mates(after.mid(12).chopped(after.endsWith(')') ? 1 : 0)));
    else if (after == QLatin1String("(zugzwang)"))
        spoken += ' ' + Words::tr("Zugzwang.");
    // Other text after the key is left unsaid.
    return spoken;
}

QString ShownBookLine(const QString& line, bool figurines) {
    // Figurines go in first, so WithFigurines sees the line as given and not the translated words
    // put in below.
    QString shown = figurines ? Translation::WithFigurines(line) : line;
    if (shown == QLatin1String("Tries:"))
        return Words::tr("Tries:");
    //: the threat of a key, in a full solution: "1. Rb2! (threat: 2. Rd1#)"
    shown.replace(QLatin1String("(threat: "), '(' + Words::tr("threat") + QStringLiteral(": "));
    //: a key that threatens nothing, in a full solution: "1. Qg4! (zugzwang)"
    shown.replace(QLatin1String("(zugzwang)"), '(' + Words::tr("zugzwang") + ')');
    return shown;
}

QString KindPlural(PgnChessPiece kind) {
    switch (kind) {
    case PgnChessPiece::King: return Words::tr("kings");
    case PgnChessPiece::Queen: return Words::tr("queens");
    case PgnChessPiece::Rook: return Words::tr("rooks");
    case PgnChessPiece::Bishop: return Words::tr("bishops");
    case PgnChessPiece::Knight: return Words::tr("knights");
    case PgnChessPiece::Pawn: return Words::tr("pawns");
    }
    // A value that is none of the six kinds gives an empty text here, whereas KindName falls back
    // to "pawn".
    return {};
}

namespace {

// "Two" ... "Eight"; more as digits.
QString NumberWord(std::size_t n) {
    switch (n) {
    case 2: return Words::tr("Two");
    case 3: return Words::tr("Three");
    case 4: return Words::tr("Four");
    case 5: return Words::tr("Five");
    case 6: return Words::tr("Six");
    case 7: return Words::tr("Seven");
    case 8: return Words::tr("Eight");
    // Also takes 0 and 1. The words above are capitalised because the count opens its sentence.
    default: return QString::number(n);
    }
}

// An unset square becomes an empty text, so callers need not test it before building a sentence.
QString Sq(const std::optional<PgnCoordinate>& c) { return c ? QString::fromStdString(c->ToSan()) : QString(); }

} // namespace

// Decides in two steps: Result settles playable, unreadable and ambiguous input, and just NoMove
// goes on to Why for the reason.
QString TypedMoveRefusal(const TypedMove& typed, const QString& text) {
    using Why = TypedMove::Obstacle;
    const QString side = typed.Black ? Words::tr("Black") : Words::tr("White");
    const QString kind = typed.Kind ? KindName(*typed.Kind) : QString();
    switch (typed.Result) {
    case TypedMove::Outcome::Move: return {};
    case TypedMove::Outcome::Unreadable: return Words::tr("Not a move: %1").arg(text.trimmed());
    case TypedMove::Outcome::Ambiguous: {
        QStringList written;
        for (const std::string& san : typed.Alternatives)
            written << QString::fromStdString(san);
        // takeLast needs a non-empty list, so an ambiguous result must carry alternatives. "Rad1"
        // and "Rhd1" give "Rad1 or Rhd1"; with three, the first two are joined by a comma.
        const QString last = written.takeLast();
        const QString choice = written.isEmpty() ? last : Words::tr("%1 or %2").arg(written.join(QStringLiteral(", ")), last);
        // Counted from Alternatives, since the list of written moves has just lost its last entry.
        const QString count = NumberWord(typed.Alternatives.size());
        // Naming the kind is right only when all the alternatives share it; otherwise the typed
        // text is repeated.
        if (typed.SameKind && typed.Kind)
            return Words::tr("%1 %2 can go to %3: write %4.").arg(count, KindPlural(*typed.Kind), Sq(typed.To), choice);
        return Words::tr("%1 moves fit %2: write %3.").arg(count, text.trimmed(), choice);
    }
    case TypedMove::Outcome::NoMove: break;
    }
    switch (typed.Why) {
    case Why::CannotCastle:
        return typed.Castling == PgnCastling::Queenside ? Words::tr("%1 cannot castle queen side now.").arg(side)
                                                        : Words::tr("%1 cannot castle king side now.").arg(side);
    case Why::NoPromotion: return Words::tr("Only a pawn that reaches the last rank promotes.");
    case Why::NoPiece:
        // With an origin typed, the complaint is about that square; without one, it is that the
        // side has no such piece at all.
        if (typed.From)
            return Words::tr("%1 is empty.").arg(Sq(typed.From));
        return Words::tr("%1 has no %2.").arg(side, kind);
    // The typed side is the one to move, so the piece found on the square has the opposite colour,
    // hence the negated Black.
    case Why::OtherSide:
        return Words::tr("%1 holds a %2: %3 is to move.")
            .arg(Sq(typed.From), PieceName(!typed.Black, typed.Kind.value_or(PgnChessPiece::Pawn), false), side);
    case Why::KingExposed:
        return Words::tr("The %1 on %2 cannot go to %3: the %4 would be in check.")
            .arg(kind, Sq(typed.From), Sq(typed.To), PieceName(typed.Black, PgnChessPiece::King, false));
    case Why::CannotGo:
        // Without an origin there is no single piece to name, so the sentence speaks of the side's
        // whole kind.
        if (typed.From)
            return Words::tr("The %1 on %2 cannot go to %3.").arg(kind, Sq(typed.From), Sq(typed.To));
        return Words::tr("No %1 can go to %2.")
            .arg(PieceName(typed.Black, typed.Kind.value_or(PgnChessPiece::Pawn), false), Sq(typed.To));
    case Why::None: break;
    }
    // A NoMove that carries no reason is worded like unreadable input.
    return Words::tr("Not a move: %1").arg(text.trimmed());
}

} // namespace zodi
