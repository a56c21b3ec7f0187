// Which topic of the help file explains which page, dialog and control. The topics' numbers are the help file's.
#include "sheets/framework/help.h"

#include "common/resources/framework.h"

#include <algorithm>
#include <array>

namespace kt::sheets {
namespace {

constexpr HELP_ID_PAIR kDialogTopics[] = {
    {IDD_PAPER_LAYOUT, 2},
    {IDD_COPIES_DUPLEX, 3},
    {IDD_JOB_TYPE, 4},
    {IDD_QUALITY_COLOR, 5},
    {IDD_WATERMARK_OVERLAY, 6},
    {IDD_PRESETS, 7},
    {IDD_DRIVER_INFO, 8},
    {IDD_NUP, 9},
    {IDD_BOOKLET, 10},
    {IDD_FIT_TO_PAPER, 11},
    {IDD_ZOOM, 12},
    {IDD_POSTER, 13},
    {IDD_OVERLAY_FORM, 14},
    {IDD_WATERMARK_EDITOR, 15},
    {IDD_DEVICE_OPTIONS, 16},
    {IDD_TRAY_PAPER, 17},
    {IDD_CUSTOM_PAPER_LIST, 18},
    {IDD_COVER_SHEETS, 19},
    {IDD_OPTION_PAIR, 20},
    {IDC_OPEN_OPTION_PAIR, 20},
    {IDD_EXTRA_OPTIONS, 21},
    {IDD_TRUETYPE_FONTS, 22},
    {IDD_CUSTOM_PAPER_EDIT, 23},
    {IDD_OVERLAY_MAKE, 25},
    {IDD_FONT_SUBSTITUTION, 31},
};

/// A setting's label, field and helpers have neighbouring ids and share one topic.
struct ControlTopic {
    DWORD firstId;
    DWORD lastId;
    DWORD context;
};

constexpr ControlTopic kControlTopics[] = {
    // Paper and layout
    {111, 113, 501}, // paper size
    {114, 115, 502}, // orientation
    {116, 118, 503}, // output paper
    {119, 120, 504}, // media type
    {121, 122, 505}, // paper source
    {123, 123, 506}, // cover sheets
    {124, 125, 507}, // 2-sided printing
    {126, 129, 508}, // binding margin
    {131, 139, 509}, // layout
    {140, 140, 510}, // preview
    {141, 141, 511}, // printer status
    {142, 142, 512}, // defaults
    // Cover sheets
    {1161, 1163, 513}, // front cover
    {1164, 1165, 514}, // printing on it
    {1166, 1167, 515}, // its media type
    {1168, 1169, 516}, // its source
    {1170, 1174, 517}, // the document's own paper
    {1175, 1176, 518}, // back cover
    {1177, 1178, 519}, // printing on it
    {1179, 1180, 520}, // its media type
    {1181, 1183, 521}, // its source
    // Custom papers
    {1061, 1062, 522}, // list
    {1063, 1063, 523}, // new
    {1064, 1064, 524}, // edit
    {1065, 1065, 525}, // delete
    {1011, 1012, 526}, // name
    {1013, 1016, 527}, // width
    {1017, 1019, 528}, // length
    {1020, 1020, 529}, // extended range
    {1021, 1023, 530}, // unit
    // Options
    {1111, 1112, 531}, // kind of 2-sided printing
    {511, 512, 532},   // collation
    {513, 513, 533},   // check before printing
    {514, 514, 534},   // blank pages
    {515, 515, 535},   // journal
    {516, 516, 536},   // 2-sided option
    // Copies and finishing
    {161, 164, 537}, // copies
    {165, 165, 538}, // collate
    {166, 167, 539}, // output order
    {168, 169, 540}, // output bin
    {170, 171, 541}, // staple
    {172, 173, 542}, // punch
    {174, 174, 543}, // mirror
    {175, 175, 544}, // reverse order
    {176, 176, 545}, // options
    // Job type
    {261, 268, 546}, // type
    {269, 270, 547}, // box
    {271, 274, 548}, // password
    {275, 277, 549}, // user name
    {278, 279, 550}, // job name
    {280, 280, 551}, // ask for the names
    {281, 284, 552}, // department code
    {285, 285, 553}, // keep as defaults
    {286, 286, 554}, // department counter
    {287, 287, 555}, // ask at print time
    // Quality and colour
    {211, 212, 556}, // colour mode
    {213, 214, 557}, // colour matching
    {215, 215, 558}, // colour adjustment
    {216, 217, 559}, // resolution
    {218, 218, 560}, // thinning
    {219, 219, 561}, // black text
    {220, 220, 562}, // quality option
    {221, 221, 563}, // TrueType options
    {222, 223, 564}, // raster or vector
    {224, 225, 565}, // rendering
    {226, 229, 566}, // first slider
    {230, 234, 567}, // second slider
    {235, 236, 559}, // resolution
    {237, 237, 568}, // fine patterns
    // TrueType fonts
    {361, 363, 569}, // sending form
    {364, 364, 570}, // device fonts
    {365, 367, 571}, // substitution table
    {368, 368, 572}, // substitute
    {369, 369, 573}, // defaults
    {370, 373, 574}, // headings
    // Watermark and overlay
    {961, 963, 575}, // watermark
    {964, 964, 576}, // edit the watermark
    {965, 967, 577}, // overlay
    {968, 968, 578}, // choose the overlay
    // Watermark editor
    {460, 461, 579}, // list
    {462, 462, 580}, // delete
    {463, 464, 581}, // name
    {465, 465, 582}, // add
    {466, 467, 583}, // text
    {468, 470, 584}, // font
    {471, 474, 585}, // size
    {475, 478, 586}, // angle
    {479, 481, 587}, // colour
    {482, 482, 588}, // see-through
    {483, 483, 589}, // outline
    {484, 487, 590}, // frame
    {488, 490, 591}, // pages
    {491, 492, 592}, // layer
    {493, 495, 593}, // position
    {496, 496, 594}, // centre
    // Overlay form
    {412, 412, 595}, // print over a form
    {413, 413, 596}, // make a form
    {414, 415, 597}, // list
    {416, 416, 598}, // delete
    {417, 418, 599}, // name
    {419, 421, 600}, // pages
    {422, 423, 601}, // layer
    // Saved settings
    {561, 563, 602}, // list
    {564, 564, 603}, // save
    {565, 565, 604}, // delete
    {566, 566, 605}, // export
    {567, 567, 606}, // import
    {568, 569, 607}, // summary
    {570, 571, 608}, // comment
    // Driver information
    {912, 914, 609}, // versions
    {915, 920, 610}, // web links
    // Layouts
    {761, 767, 611}, // pages per sheet
    {768, 772, 612}, // page order
    {773, 774, 613}, // borders
    {775, 776, 614}, // turning pages
    {661, 663, 615}, // binding side
    {664, 665, 616}, // folded groups
    {666, 669, 617}, // gutter
    {670, 671, 618}, // turning pages
    {672, 673, 503}, // output paper
    {711, 712, 619}, // fitting
    {861, 863, 620}, // zoom
    {864, 874, 621}, // anchor
    {811, 815, 622}, // poster tiles
    {816, 819, 623}, // overlap
    // Installed options
    {311, 314, 624}, // trays
    {315, 316, 625}, // feeding unit
    {317, 318, 626}, // duplex unit
    {319, 320, 627}, // hard disk
    {321, 322, 628}, // memory
    {323, 328, 629}, // finisher
    {329, 330, 630}, // department code
    {331, 331, 631}, // ask the printer
    {332, 332, 632}, // defaults
    {333, 339, 633}, // picture and web link
    {340, 345, 634}, // output bin
    {346, 347, 635}, // tray switching
    // Paper per tray
    {1211, 1215, 636}, // trays
    {1216, 1217, 637}, // paper
    {1218, 1219, 638}, // media type
};

constexpr size_t CountControls()
{
    size_t count = 0;
    for (const ControlTopic& topic : kControlTopics)
        count += topic.lastId - topic.firstId + 1;
    return count;
}

constexpr auto kHelpIdTable = [] {
    std::array<HELP_ID_PAIR, std::size(kDialogTopics) + CountControls() + 1> table{};
    auto row = std::ranges::copy(kDialogTopics, table.begin()).out;
    for (const ControlTopic& topic : kControlTopics) {
        for (DWORD id = topic.firstId; id <= topic.lastId; ++id)
            *row++ = {id, topic.context};
    }
    return table;
}();

} // namespace

std::span<const HELP_ID_PAIR> HelpIdTable()
{
    return kHelpIdTable;
}

DWORD LookupHelpId(UINT id)
{
    const auto row = std::ranges::find(kHelpIdTable, id, &HELP_ID_PAIR::id);
    return row == kHelpIdTable.end() ? 0 : row->context;
}

} // namespace kt::sheets
