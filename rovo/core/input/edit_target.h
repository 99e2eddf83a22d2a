// The text a modifier key rewrites: the caret line of the document, the info
// band's entry string, or a short-text window's line, each with its caret.
#pragma once

#include <string>

namespace rovo {

class BrailleDocument;

class EditTarget {
 public:
  virtual ~EditTarget() = default;
  // False when there is no text to combine with.
  virtual bool Load(std::string& text, unsigned& caret) = 0;
  virtual void Store(const std::string& text, unsigned caret) = 0;
};

// The document's caret line; a missing body line gives nothing.
class DocumentTarget : public EditTarget {
 public:
  explicit DocumentTarget(BrailleDocument& document) : document_(document) {}
  bool Load(std::string& text, unsigned& caret) override;
  void Store(const std::string& text, unsigned caret) override;

 private:
  BrailleDocument& document_;
};

// A string and its caret held by the caller (info band, short-text window).
class StringTarget : public EditTarget {
 public:
  StringTarget(std::string& text, unsigned& caret) : text_(text), caret_(caret) {}
  bool Load(std::string& text, unsigned& caret) override {
    text = text_;
    caret = caret_;
    return true;
  }
  void Store(const std::string& text, unsigned caret) override {
    text_ = text;
    caret_ = caret;
  }

 private:
  std::string& text_;
  unsigned& caret_;
};

}  // namespace rovo
