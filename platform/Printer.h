// Stands for the system printer: a print job that places text in a font, lines
// and pictures on pages and sends them when the document ends. Positions and
// sizes are twips (1440 per inch) from the top-left corner of the printable area.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

struct PrintFont {
    std::string name;         // empty: the printer's default font
    double sizePoints = 0.0;  // 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    virtual void setFont(const PrintFont& font) = 0;
    // Measured in the current font.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double lineHeight() const = 0;

    // One line of text whose top is at y; tab characters advance to the next
    // tab stop.
    virtual void text(double x, double y, const std::string& text) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double widthTwips = 15.0) = 0;
    // A picture (the bytes of a BMP or PNG file) scaled into the rectangle;
    // false when it cannot be read. `name` says where the picture came from.
    virtual bool picture(const std::string& name, const std::vector<unsigned char>& bytes, double x, double y,
                         double width, double height) = 0;
    virtual void newPage() = 0;

    // Ends the document, which sends the pages; false when the job failed,
    // and failure() then holds the reason the print system gave, if any.
    virtual bool endDoc() = 0;
    virtual std::string failure() const { return {}; }

    // Where the pages go: the printer's name, or the path of the PDF file.
    virtual std::string destination() const = 0;
    // True when the pages go to the PDF file that stands in for a missing
    // printer (not to a PDF file the user chose): the user is to be told where.
    virtual bool isPdfFile() const = 0;
};

// A sheet of paper and where on it the pages are drawn, in points (1/72
// inch): the page size as the print system names it ("A4", "Letter"), its
// portrait extent, the orientation and the margins round the printable area.
struct PrintPaper {
    std::string name;  // empty: the paper the job starts with
    double width = 0.0;
    double height = 0.0;
    bool landscape = false;
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

    bool operator==(const PrintPaper&) const = default;
};

// Where the next jobs go and how, as the printer dialog left it.
struct PrintTarget {
    enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
    PrintTarget() = default;
    // One copy of every page on the printer's default paper.
    PrintTarget(Kind k, std::string n) : kind(k), name(std::move(n)) {}

    Kind kind = Kind::DefaultPrinter;
    std::string name;  // the printer's name, or the PDF file's path
    int copies = 1;
    bool collate = true;  // copies one whole set after another
    // The pages printed, counted from 1; 0 and 0: all of them.
    int fromPage = 0;
    int toPage = 0;
    PrintPaper paper;  // no name: the printer's default paper
    // The print system's own job options chosen in the dialog (pages per
    // sheet, page set, the printer's properties), as name and value.
    std::vector<std::pair<std::string, std::string>> options;

    bool operator==(const PrintTarget&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a job on the target in force (the default printer until a target
    // is chosen). Nothing when no job can be started; `error` then says why,
    // and stays empty when the user chose not to print (a question cancelled).
    virtual std::unique_ptr<PrintJob> startJob(const std::string& documentName, std::string& error) = 0;
    // The target of the following jobs.
    virtual void setTarget(const PrintTarget& target) { target_ = target; }
    const PrintTarget& target() const { return target_; }

private:
    PrintTarget target_;
};

}  // namespace morvane
