"""The one table the run ends with."""

HEADINGS = ("figure", "Murmurine", "floor", "ratio")


def render(results):
    """results: {figure: (murmurine, floor)}, in the order to print."""
    rows = [HEADINGS]
    for figure, (murmurine, floor) in results.items():
        rows.append((figure, f"{murmurine:.2f}", f"{floor:.2f}", f"{murmurine / floor:.3f}"))
    widths = [max(len(row[column]) for row in rows) for column in range(len(HEADINGS))]
    lines = []
    for index, row in enumerate(rows):
        cells = [row[0].ljust(widths[0])]
        cells += [cell.rjust(width) for cell, width in zip(row[1:], widths[1:])]
        lines.append(" | ".join(cells))
        if index == 0:
            lines.append("-+-".join("-" * width for width in widths))
    return "\n".join(lines)
