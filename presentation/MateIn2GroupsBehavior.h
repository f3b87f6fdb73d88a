#pragma once
// The packs screen: the total progress line above the five pack rows.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zodi {

class MateIn2GroupsBehavior : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString problemsSolvedText READ ProblemsSolvedText NOTIFY problemsSolvedTextChanged)
    // The scale of the pack rows: 0.9 on the desktop build, so that the header lines up with them.
    Q_PROPERTY(qreal rowScale READ RowScale CONSTANT)

public:
    explicit MateIn2GroupsBehavior(QQuickItem* parent = nullptr);
    ~MateIn2GroupsBehavior() override;

    [[nodiscard]] QString ProblemsSolvedText() const { return _problemsSolvedText; }
    [[nodiscard]] static qreal RowScale();
    // solved, "  /  ", total, " problems solved".
    [[nodiscard]] static QString ProgressLine(int solved, int total);

    Q_INVOKABLE void BackCommand();

signals:
    void problemsSolvedTextChanged();

protected:
    void componentComplete() override;

private:
    void Start();

    QString _problemsSolvedText;
    bool _subscribed = false;
};

} // namespace zodi
