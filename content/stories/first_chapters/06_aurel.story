= keeper 6

= voices
+ outline: 明日破曉，我仍會在此恭候。
+ delighted: 這、這份榮譽，我實在承受不起……請再說一次。

= outline 真摯的晨鐘騎士
@bg rooftop_dawn @bgm title @fx light
六點整，騎士拉響晨鐘，子午港的太陽才肯升起。
奧瑞爾/serious: 騎士守則共一百零八條，我從未違背任何一條。
奧瑞爾/shy/sweat: 可是關於「一見到某人就忘詞」，守則裡什麼也沒寫。
三萬多個黎明，他都背對著太陽，獨自敲鐘。

= chapter 背對黎明的人
+ preview: 晨鐘啞了，太陽遲遲不肯升起。認真過頭的騎士，堅持這全是他的錯。
+ voice: 早安！今日也請容我護衛左右！
+ gifts: ticket_3
+ sequel: 守則的第一百零九條，他究竟寫了什麼？奧瑞爾的故事，未完待續。

= ticket 過度護衛
@bg street @bgm daily
@title 第一話 | 背對黎明的人
奧瑞爾/serious/in-left: 修鐘師閣下，請止步！前方有水窪！
他解下披風，鋪在一個茶杯大的水窪上。這是今天的第三次。
我: 奧瑞爾，我跨得過去。還有，叫我%NAME%就好。
奧瑞爾/shy/tremble: 直、直呼芳名？那要先交換家徽，再通信三年……
我們花了四十分鐘，才走完一條街。

= ticket 啞掉的晨鐘
@bg tower_night @bgm sorrow
隔天六點，天沒有亮。他一次又一次拉動鐘繩，晨鐘卻只發出悶響。
奧瑞爾/sad: 必定是我心有雜念，鐘才不願回應。
? 奧瑞爾/serious: 請責罰我吧。
* 罰你把手給我看。 | 4 4
  白手套底下全是磨破的傷。我替他上藥，他連呼吸都不敢。
  奧瑞爾/shy/heart: 這樣的責罰……雜念會更多的。
* 是什麼雜念？ | 1 4
  奧瑞爾/shy/startle: 唯獨對您，恕難奉告！
總之，先上去看看再說。

= ticket 鐘裡的裂痕
@bg rooftop_night @bgm tension @se wind
我鑽進鐘裡。鐘壁上有一道凹痕，深得能放進拳頭。
我: 你每天都敲在同一個位置？
奧瑞爾/no/shine: 是！三萬六千次，分毫不差！
我: 就是因為這樣。再堅固的東西，一直用同一個地方承受，也會累的。
奧瑞爾/surprised: ……盡全力，也會是錯的嗎？
我: 不是錯。只是偶爾，要換個方向。

= ticket 轉過身來
@bg rooftop_night @bgm night @se gears
我們合力把鐘轉了半圈。這麼一來，敲鐘的人就得面向東方。
? 奧瑞爾/sad: 守則說，騎士應面向他所守護的事物。
* 那我站到東邊去。 | 4 1
  奧瑞爾/shy: ……如此一來，便完全合乎守則了。
* 你也值得看一次日出。 | 1 4
  奧瑞爾/surprised: 我從沒想過，那裡面也有我的一份。
他深吸一口氣。我把手疊在他的手上，一起拉下鐘繩。

= ticket 第一次日出
@bg rooftop_dawn @bgm title @se bell @burst chime @flash @fx light
清亮的鐘聲越過屋頂。海平線裂開一道金色。
奧瑞爾/surprised: 原來我每天喚來的，是這樣的東西……
我: 很美吧？
奧瑞爾/smile: 是的，非常美。
他回答的時候，看的並不是太陽。
奧瑞爾/shy/heart: 早安……%NAME%。三年份的信，我今晚就補給您。
