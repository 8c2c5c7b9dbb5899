#pragma once

namespace upload {

// Counts the attempts of one batch of uploads; the attempt that completes the batch is
// recognised exactly once. No lock: record every attempt of a batch on one thread.
class UploadAttemptTracker {
public:
    explicit UploadAttemptTracker(int total) : m_total(total) {}

    // True exactly when this call completes the batch; calls after that change nothing.
    bool recordAttempt(bool success)
    {
        if (m_finished >= m_total)
            return false;
        ++m_finished;
        if (success)
            ++m_succeeded;
        return m_finished >= m_total;
    }
    bool allSucceeded() const { return m_finished >= m_total && m_succeeded == m_total; }
    int succeededCount() const { return m_succeeded; }
    int total() const { return m_total; }

private:
    int m_total;
    int m_finished = 0;
    int m_succeeded = 0;
};

} // namespace upload
