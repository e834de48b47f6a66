#pragma once

#include <QLabel>

// The 16 x 16 question-mark image beside an edit or group; pointing at it
// shows the help balloon of the key it stands for (help cursor).
class HelpImage final : public QLabel
{
    Q_OBJECT

public:
    explicit HelpImage(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
