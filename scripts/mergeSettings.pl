#!/usr/bin/perl
# Brings the working folder's Settings.ini up to date in one pass, byte for byte:
#   scripts/mergeSettings.pl SETTINGS DEFAULTS < OV_DB_* lines of the demo database
# A line ends in CR LF, LF or a lone CR, as editors of every system save it. Every line of
# SETTINGS stays as it is, whatever its bytes (NUL, Latin-1) and its line end, except the lines of
# the keys given on standard input, which are replaced by the new values at the end. A key of
# DEFAULTS that SETTINGS lacks comes in with its default value; one it holds, even empty, stays as
# the user left it. The lines that come in end as the user's last line that has an end does; a last
# line without its end stays the last, as it is. A file that cannot be read as lines is left as it
# is, and a message names it. The new file replaces the old one whole.
#
# A SETTINGS that is a symbolic link (one settings file for several working folders) stays a link:
# the file it names is the one brought up to date, in its own folder, with its mode and owner.
use strict;
use warnings;
use Cwd qw(abs_path);
use Fcntl qw(O_WRONLY O_CREAT O_EXCL);
use IO::Handle;

my ($settings, $defaults) = @ARGV;
die "usage: $0 SETTINGS DEFAULTS < KEY=VALUE lines\n" unless defined $defaults;

sub leftAsItIs {
  print STDERR "$settings: $_[0]; left as it is\n";
  exit 0;
}

sub keyOf { return $_[0] =~ /^\s*([A-Za-z0-9_]+)\s*=/a ? $1 : undef; }

# The whole file's bytes, or undef with the reason in $!.
sub slurp {
  my ($file) = @_;
  open(my $in, '<:raw', $file) or return undef;
  my $text = '';
  while (1) {
    my $got = sysread($in, $text, 1 << 16, length $text);
    return undef unless defined $got;
    return $text if $got == 0;
  }
}

# Its lines, each with its line end.
sub linesOf { return split /(?<=\n)|(?<=\r)(?!\n)/, $_[0]; }

my (%replaced, @replacements);
while (my $line = <STDIN>) {
  chomp $line;
  $line =~ s/^OV_//;
  my $key = keyOf($line);
  next unless defined $key;
  $replaced{$key} = 1;
  push @replacements, $line;
}

# A FIFO would hold the start until some writer came.
leftAsItIs("not a regular file") unless -f $settings;
my $own = slurp($settings);
leftAsItIs("not readable ($!)") unless defined $own;

my (%held, $out, $end);
$out = '';
$end = "\n";
for my $line (linesOf($own)) {
  $end = $1 if $line =~ /(\r\n|\n|\r)\z/;
  my $key = keyOf($line);
  next if defined $key && $replaced{$key};
  $held{$key} = 1 if defined $key;
  $out .= $line;
}
# The new lines go before a last line without its end, which would run into them.
my $unended = $out =~ s/([^\r\n]+)\z// ? $1 : '';

my $given = slurp($defaults);
die "$defaults: not readable ($!)\n" unless defined $given;
for my $line (linesOf($given)) {
  my $key = keyOf($line);
  next unless defined $key && !$held{$key} && !$replaced{$key};
  $held{$key} = 1;
  $out .= ($line =~ s/[\r\n]+\z//r) . $end;
}
$out .= join '', map { "$_$end" } @replacements;
$out .= $unended;

# The working folder's own file is readable by its owner only, as the password it holds asks; a
# linked one is the user's to share and keeps what it had.
my $linked = -l $settings;
my $file = $linked ? abs_path($settings) : $settings;
my @was = stat $file;
my $mode = $linked ? $was[2] & 07777 : 0600;
# Named by this process: two starts at once each write their own.
my $new = "$file.$$.new";
unlink $new;
sysopen(my $to, $new, O_WRONLY | O_CREAT | O_EXCL, 0600) or leftAsItIs("$new not written ($!)");
binmode $to;
my @now = stat $to;
my $owned = !$linked || ($now[4] == $was[4] && $now[5] == $was[5]) || chown($was[4], $was[5], $to);
unless ($owned && chmod($mode, $to) && (print {$to} $out) && $to->flush && $to->sync && close($to)
        && rename($new, $file)) {
  my $reason = "$!";
  unlink $new;
  leftAsItIs("not replaced ($reason)");
}
