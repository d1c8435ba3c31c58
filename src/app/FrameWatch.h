#pragma once
// Before the window manager has framed a window its frame is not known, and a window placed by
// its frame is placed for a usual one. A frame watch calls back once, when the window's own frame
// is known, so that the window can be placed again with it.

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void()> framed);

    // Watches when the window is not framed yet; false when it is (nothing to wait for).
    bool Start();
    void Stop();
    bool Watching() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();

    QWidget* window_;
    std::function<void()> framed_;
    QTimer* timer_;
    int polls_ = 0;
};
